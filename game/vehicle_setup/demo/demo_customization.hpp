#pragma once

#include <array>
#include <memory>

namespace vex {

class GameObject;
class Material;
class TORV_Customizer;

// The demo car's customization: its customizer with the eight managers, two spoilers, a siren
// bar with flashing lights, four decal slots, a neon and the nitro its upgrade switches on, and the
// package's three changeable wheel models.
class TORV_DemoCustomization {
 public:
  static constexpr int kSpoilers = 2;
  static constexpr int kWheelModels = 3;
  static constexpr int kDecalLooks = 3;
  static constexpr int kNeonLooks = 3;

  // The decal and neon looks the demo car offers, which the customization buttons put on.
  static const std::array<std::shared_ptr<Material>, kDecalLooks>& DecalLooks();
  static const std::array<std::shared_ptr<Material>, kNeonLooks>& NeonLooks();

  // Adds the customization to the demo car built on `root`.
  static void Build(GameObject& root);
  // Makes a placed demo car keep its loadout in the store: it reads the stored one (to be
  // applied before its first frame) and stores every change.
  static void KeepLoadout(TORV_Customizer& customizer);
  // Registers the changeable wheels resource (idempotent).
  static void RegisterAssets();
};

}  // namespace vex
