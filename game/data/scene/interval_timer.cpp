/*
 * Measures by polling: nothing fires by itself, so the owner has to keep calling Tick.
 */
#include "game/data/scene/interval_timer.hpp"

#include "engine/time/time.hpp"

namespace vex {

IntervalTimer::IntervalTimer(float interval, bool running, std::string name)
    : name_(std::move(name)),
      interval_(interval),
      running_(running),
      startTime_(Time::RealtimeSinceStartup()) {}

void IntervalTimer::Begin() {
  if (running_) return;
  elapsed_ = 0;
  startTime_ = Time::RealtimeSinceStartup();
  running_ = true;
}

bool IntervalTimer::Tick() {
  if (!running_) return false;
  const float now = Time::RealtimeSinceStartup();
  elapsed_ = now - startTime_;
  if (elapsed_ < interval_) return false;
  if (repeat_) {
    // Counting restarts from this tick, not from the due time, so with a 1 s interval a tick at
    // 1.25 s makes 2.25 s the next due time.
    startTime_ = now;
  } else {
    running_ = false;
  }
  return true;
}

}  // namespace vex
