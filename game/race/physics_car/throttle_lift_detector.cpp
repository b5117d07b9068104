/*
 * Moves an envelope towards 1 while the pedal is above 0.1 and towards 0 at twice the rate
 * otherwise.
 */
#include "game/race/physics_car/throttle_lift_detector.hpp"

#include <algorithm>

namespace vex {

float ThrottleLiftDetector::Update(float dt, float throttle, float rate) {
  const float x = std::clamp(throttle, 0.0f, 1.0f);
  if (x > 0.1f) {
    envelope_ += std::clamp(x * dt * rate, 0.0f, 1.0f) * (1.0f - envelope_);
    if (envelope_ > 0.95f) armed_ = true;
  } else {
    envelope_ += std::clamp(2.0f * dt * rate, 0.0f, 1.0f) * (0.0f - envelope_);
    // Without listeners the detector stays armed, so the lift is not used up unheard.
    if (armed_ && lift.ListenerCount() > 0) {
      armed_ = false;
      lift.Raise(lastThrottle_ - x);
    }
  }
  lastThrottle_ = x;
  return envelope_;
}

}  // namespace vex
