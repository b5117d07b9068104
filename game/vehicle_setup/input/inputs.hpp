#pragma once

#include "engine/math/vector2.hpp"

namespace vex {

// The driving input of one frame, shared by reference between the input manager that fills it
// and the components that read it.
struct TORV_Inputs {
  TORV_Inputs() = default;
  TORV_Inputs(float throttle, float brake, float steer, float handbrake, float clutch, float nos,
              float lookX, float lookY)
      : throttleInput(throttle),
        brakeInput(brake),
        steerInput(steer),
        handbrakeInput(handbrake),
        clutchInput(clutch),
        nosInput(nos),
        mouseInput(lookX, lookY) {}

  float throttleInput = 0.f;  // 0..1
  float brakeInput = 0.f;     // 0..1
  float steerInput = 0.f;     // -1..1, positive to the right
  float handbrakeInput = 0.f;
  float clutchInput = 0.f;
  float nosInput = 0.f;
  Vector2 mouseInput;  // look input of this frame, raw
};

}  // namespace vex
