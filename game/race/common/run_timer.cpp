#include "game/race/common/run_timer.hpp"

#include <utility>

#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"

namespace vex {

RunTimer::RunTimer(float duration, std::string name, float speed, bool realTime)
    : name_(std::move(name)),
      remaining_(duration),
      mark_(duration),
      duration_(duration),
      speed_(speed > 0.f ? speed : 0.f),
      realTime_(realTime) {}

RunTimer::RunTimer(float duration, std::string name, bool realTime)
    : RunTimer(duration, std::move(name), 1.f, realTime) {}

RunTimer::RunTimer(std::string name, bool realTime)
    : RunTimer(0.f, std::move(name), 1.f, realTime) {}

RunTimer::~RunTimer() {
  delayedStart_.Cancel();
  RoutineScheduler::Stop(routine_);
}

void RunTimer::Begin(Behaviour& owner) {
  if (running_) return;
  if (!paused_) Restore();
  running_ = true;
  StartTicking(owner);
}

void RunTimer::BeginAfter(Behaviour& owner, float delay) {
  if (running_) return;
  if (!paused_) {
    Behaviour* host = &owner;
    delayedStart_.Run(owner, delay, [this, host] { StartTicking(*host); });
    Restore();
  }
  running_ = true;
}

void RunTimer::StartTicking(Behaviour& owner) {
  // A routine left over from a pause in this same frame has not seen it yet: it carries on.
  if (routine_.IsRunning()) return;
  routine_ = owner.StartRoutine(Tick());
}

void RunTimer::SetRemaining(double seconds) {
  mark_ = seconds - remaining_ + mark_;
  remaining_ = seconds;
}

void RunTimer::SetDuration(float seconds) {
  duration_ = seconds;
  Restore();
}

void RunTimer::Restore() {
  remaining_ = duration_;
  mark_ = duration_;
}

void RunTimer::Pause() {
  running_ = false;
  paused_ = true;
}

void RunTimer::Stop() {
  running_ = false;
}

Routine RunTimer::Tick() {
  do {
    co_await NextFrame{};
  } while (Advance());
}

bool RunTimer::Advance() {
  if (!running_ || Time::TimeScale() == 0.f) return false;
  // Real time is the unscaled delta itself: dividing the scaled one by the scale would fail at
  // a zero scale and drift at tiny ones.
  const double dt = realTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  remaining_ -= dt * speed_;
  if (remaining_ >= 0.0) {
    if (tick.ListenerCount() > 0 &&
        Mathf::SaturatingToInt(remaining_) < Mathf::SaturatingToInt(mark_)) {
      tick.Raise(Mathf::SaturatingToInt(mark_));
    }
    mark_ = remaining_;
    return true;
  }
  if (tick.ListenerCount() > 0) {
    tick.Raise(0);
    mark_ = remaining_;
  }
  finished.Raise();
  if (completion) {
    auto action = completion;  // the action may assign a new one
    action();
  }
  if (repeat_) {
    remaining_ = duration_;
    afterFinished.Raise();
    return running_;
  }
  running_ = false;
  afterFinished.Raise();
  return false;
}

}  // namespace vex
