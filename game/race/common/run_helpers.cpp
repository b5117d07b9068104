/*
 * Small timers that keep their own countdown or progress between the caller's steps. The two
 * delays treat remaining_ == period_ as idle, so a finished count is put back to the full period.
 * ValueRamp is given its time step, while PulseTimer reads Time::DeltaTime itself and stays off
 * until Arm.
 */
#include "game/race/common/run_helpers.hpp"

#include <algorithm>

#include "engine/time/time.hpp"

namespace vex {

bool OnDelay::Step(bool input, float dt) {
  const bool rising = input && !lastInput_;
  if (rising || remaining_ < period_) remaining_ -= dt;
  lastInput_ = input;
  if (!input) return false;
  // The exact comparison works because the idle value is assigned from period_, not computed.
  if (remaining_ == period_) return true;
  if (remaining_ < 0.f) {
    remaining_ = period_;
    return true;
  }
  return false;
}

bool OffDelay::Step(bool input, float dt) {
  const bool falling = !input && lastInput_;
  if (falling || remaining_ < period_) remaining_ -= dt;
  lastInput_ = input;
  if (input) return true;
  if (remaining_ == period_) return false;
  if (remaining_ < 0.f) {
    remaining_ = period_;
    return false;
  }
  return true;
}

ValueRamp::ValueRamp(float from, float to, float duration)
    : from(from), to(to), duration_(std::max(duration, 0.001f)) {}

float ValueRamp::Value(float progress) const {
  return from + (to - from) * std::clamp(progress, 0.f, 1.f);
}

// Answers the value from before this step, so the first call gives the start. With a duration of 2
// and a dt of 0.5, the fifth call is the first to reach the end.
float ValueRamp::Advance(float dt) {
  const float p = progress_;
  if (p < 9868.f) progress_ = p + dt / duration_;
  return Value(p);
}

float ValueRamp::AdvanceOver(float dt, float duration) {
  const float p = progress_;
  if (p < 1.f) progress_ += dt / std::max(duration, 0.001f);
  return Value(p);
}

void PulseTimer::Arm() {
  active_ = true;
  repeatsLeft_ = repeatCount_;
  countdown_ = offTime_ + onTime_;
}

bool PulseTimer::Step() {
  if (!active_) return false;
  countdown_ -= Time::DeltaTime();
  // With 0.5 on and 0.25 off, the count starts at 0.75 and the pulse is on while more than 0.25 is
  // left.
  if (countdown_ > offTime_) return true;
  if (countdown_ > 0.f) return false;
  // The count drops before the test, so a repeat count of 1, 0 or the default -1 gives a single
  // cycle.
  if (--repeatsLeft_ <= 0) {
    active_ = false;
  } else {
    countdown_ = offTime_ + onTime_;
  }
  return false;
}

}  // namespace vex
