#pragma once

#include "engine/core/event.hpp"

namespace vex {

// Notices the driver lifting off after holding the throttle: an envelope follows the pedal, arms
// once it is nearly full, and fires `lift` with the drop when the pedal comes up.
class ThrottleLiftDetector {
 public:
  // Returns the envelope (0..1).
  float Update(float dt, float throttle, float rate);

 private:
  // Read every step, ahead of the event, which is raised once a lift.
  float envelope_ = 0.0f;
  bool armed_ = false;
  float lastThrottle_ = 0.0f;

 public:
  Event<float> lift;
};

}  // namespace vex
