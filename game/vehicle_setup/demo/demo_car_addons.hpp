#pragma once

#include <string_view>

namespace vex {

class GameObject;

// The package's demo car with its add-ons and its damage: nitro, speed limiter, fuel tank, the
// list of its exhausts, level of detail, a hitch for a trailer, a body that dents (a finely cut
// shell), a hood that comes loose, and the damage component over all of it and its lamps.
class TORV_DemoCarAddons {
 public:
  static constexpr std::string_view kName = "TORV Demo Car Equipped";
  // Cells of the dentable body shell, metres.
  static constexpr float kShellCell = 0.1f;

  // Adds the add-ons and the damage to a car built by TORV_DemoCarPrefab::Build or BuildCore.
  static void Add(GameObject& root);
  // Registers the equipped car as a prefab under kName (idempotent).
  static void Register();
};

}  // namespace vex
