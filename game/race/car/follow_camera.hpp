#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class PlayerCar;

// The run's car scene helpers live in their own namespace: the engine has a follow camera of
// its own.
namespace car_scene {

// A smooth chase camera that trails its target at a fixed distance and height, turning toward
// the target's heading and looking at it.
class FollowCamera : public Behaviour {
 public:
  Ref<Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;  // kept for the scene; the height follows at once
  float rotationDamping = 3.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace car_scene

// Links a car's player car and holds the speed values the physical car model reads when no
// replay drives it. Nothing writes the values, so they read 0.
class SpeedSource : public Behaviour {
 public:
  PlayerCar* GetPlayerCar();
  Transform* YawPivot();

  float signedSpeed = 0.0f;
  float speed = 0.0f;
  Vector3 localVelocity;
  Vector3 spareVector;

 protected:
  void Start() override { GetPlayerCar(); }

 private:
  Ref<Object> playerCar_;
};

// A marker with no fields and no behaviour.
class EmptyMarker : public Behaviour {};

}  // namespace vex
