#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/vehicle_setup/input/singleton.hpp"

namespace vex {

class Transform;

// The rig of the vehicle camera's CINEMATIC mode: it keeps 10 metres from the followed car on
// the side its own forward axis points away from and turns smoothly to face the car's front.
// The vehicle camera hangs on its pivot; scene logic may animate the pivot and set the field of
// view.
class TORV_CinematicCamera : public TORV_Singleton<TORV_CinematicCamera> {
 public:
  static constexpr float kDistance = 10.f;

  // The pivot, made (with the vehicle camera's pivot name) when none is set.
  Transform& Pivot();

  Ref<Transform> cinematicPivot;
  Vector3 rigPosition;
  float fieldOfView = 60.f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace vex
