#pragma once

#include <string_view>

namespace vex {

class GameObject;

// The package's demo car: a 1350 kg body on four wheels with the package's components at their
// defaults (rear-wheel drive through engine, clutch, six-speed automatic gearbox and
// differential; both axles brake, the front steers, the rear takes the handbrake), built as a
// prefab.
class TORV_DemoCarPrefab {
 public:
  static constexpr std::string_view kName = "TORV Demo Car";
  // The same car without its sounds, lamps and effects.
  static constexpr std::string_view kCoreName = "TORV Demo Car (core)";
  static constexpr float kMass = 1350.f;
  static constexpr float kWheelRadius = 0.35f;
  static constexpr float kTrack = 0.8f;       // half the distance between left and right wheels
  static constexpr float kWheelBase = 1.35f;  // distance of each axle from the centre

  // Fills `root` with the car; the prefab under kName adds its customization.
  static void Build(GameObject& root);
  static void BuildCore(GameObject& root);
  // Registers the prefabs under kName and kCoreName (idempotent).
  static void Register();
};

}  // namespace vex
