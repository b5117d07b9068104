#pragma once

#include "engine/math/vector3.hpp"
#include "game/vehicle_setup/input/singleton.hpp"

namespace vex {

class TORV_Camera;
class TORV_CarController;

// The roadside camera of the vehicle camera's FIXED mode: it stands ahead of the car, watches it
// pass with a field of view that narrows with distance, and moves to a new point ahead once
// the car is too far away. It follows the vehicle of the scene's vehicle camera.
class TORV_FixedCamera : public TORV_Singleton<TORV_FixedCamera> {
 public:
  // Moves to a new point ahead of the car: where a ray ahead meets the scenery, else high up
  // ahead. Does nothing unless the camera is active and a vehicle is followed.
  void Reposition();

  Vector3 lookPoint;
  float repositionDistance = 50.f;
  float currentDistance = 0.f;
  float minFov = 20.f;
  float maxFov = 60.f;
  bool active = false;

 protected:
  void LateUpdate() override;
};

// The vehicle camera of the scene's vehicle package, and the vehicle it follows; none when
// either is missing. Shared by the fixed and the cinematic camera.
TORV_Camera* FollowingVehicleCamera(TORV_CarController*& vehicle);

}  // namespace vex
