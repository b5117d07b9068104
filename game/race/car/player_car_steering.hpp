#pragma once

#include "game/race/presentation/smoothed_value.hpp"

namespace vex {

class PlayerCar;

// The player car's sideways motion under steering: the smoothed steer and the lateral speed it
// gives, the body's yaw into the turn, the steering wheel's turn, and what holds the car back:
// the road's rails, where it scrapes, and a car alongside that it steers against.
class PlayerCarSteering {
 public:
  explicit PlayerCarSteering(PlayerCar& car) : car_(car) {}

  // How quickly the car answers the steering and how far it goes sideways, for the car's grip
  // and speed.
  void UpdateResponse(float grip);
  // One frame's sideways step: `dt` is the frame's step, `s` its race-time step.
  void Step(float dt, float s);

 private:
  void LateralStep(float dt, float s);

  PlayerCar& car_;
  SmoothedValue lateralSmoother_;
  SmoothedValue wheelTurnSmoother_;
  float yawVelocity_ = 0.0f;
};

}  // namespace vex
