#pragma once

#include <string>

namespace vex {

// A named interval on the real-time clock: after Begin, Tick answers true once the interval has
// passed, and then either starts over (repeat) or stops.
class IntervalTimer {
 public:
  explicit IntervalTimer(std::string name) : name_(std::move(name)) {}
  IntervalTimer(float interval, bool running, std::string name);

  void Begin();
  void SetRepeat(bool repeat) { repeat_ = repeat; }
  bool Tick();

  float GetInterval() const { return interval_; }
  void SetInterval(float interval) { interval_ = interval; }
  const std::string& GetName() const { return name_; }

 private:
  std::string name_;
  float interval_ = 0;
  bool repeat_ = false;
  bool running_ = false;
  float startTime_ = 0;
  float elapsed_ = 0;
};

}  // namespace vex
