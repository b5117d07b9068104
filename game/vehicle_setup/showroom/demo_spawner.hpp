#pragma once

#include "engine/math/quaternion.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// Swaps the player vehicle for a chosen demo vehicle where the old one stood, heading the way
// it headed (upright, whatever its tilt), or at the vehicle camera without a vehicle; also
// restarts the scene and quits.
class TORV_DemoSpawner : public TORV_GenericComponent {
 public:
  int selectedIndex = 0;
  CameraMode cameraMode = CameraMode::TPS;

  void SelectVehicle(int index) { selectedIndex = index; }
  // A choice that names no demo vehicle spawns nothing and keeps the old vehicle.
  void Spawn();
  void RestartScene();
  void Quit();

  // The upright rotation that heads where `rotation` heads; none for a heading straight up or
  // down.
  static Quaternion HeadingOf(const Quaternion& rotation);

 protected:
  void Awake() override;
};

}  // namespace vex
