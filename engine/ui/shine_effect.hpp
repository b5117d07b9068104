#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Sweeps a glint across the button on its object while enabled (locked modes that beckon).
class ShineEffect final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  // Seconds for one sweep, and the pause between sweeps.
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds > 0.f ? seconds : duration_; }
  float Interval() const { return interval_; }
  void SetInterval(float seconds) { interval_ = seconds >= 0.f ? seconds : interval_; }

 private:
  float duration_ = 1.f;
  float interval_ = 2.f;
};

}  // namespace vex
