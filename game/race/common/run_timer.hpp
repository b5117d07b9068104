#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/routine_handle.hpp"
#include "game/race/common/delayed_action.hpp"

namespace vex {

class Behaviour;
class Routine;

// A named countdown in scaled or real time at a speed factor. It counts in a routine on an owner
// component, one step per frame, and raises its events when the time runs out. Remaining time is
// kept in double precision so that a long run clock loses nothing.
//
// A paused timer keeps its remaining time, and because the paused mark is never cleared, a
// later Begin resumes instead of restarting: callers that want a full length call SetDuration
// or Restore first.
class RunTimer {
 public:
  RunTimer(float duration, std::string name, float speed, bool realTime);
  RunTimer(float duration, std::string name, bool realTime);
  RunTimer(std::string name, bool realTime);
  ~RunTimer();
  RunTimer(const RunTimer&) = delete;
  RunTimer& operator=(const RunTimer&) = delete;

  const std::string& Name() const { return name_; }
  float Duration() const { return duration_; }
  float Remaining() const { return static_cast<float>(remaining_); }
  double RemainingExact() const { return remaining_; }
  bool IsRunning() const { return running_; }
  bool IsPaused() const { return paused_; }

  void Begin(Behaviour& owner);
  // Starts counting after `delay` real seconds; the full length is set at once.
  void BeginAfter(Behaviour& owner, float delay);
  // Moves the remaining time without a whole-second report for the jump.
  void SetRemaining(double seconds);
  void SetDuration(float seconds);
  void Restore();
  void Pause();
  void Stop();
  void SetRepeat(bool repeat) { repeat_ = repeat; }

  // Run after the finished event when the time runs out; replaced by assignment.
  std::function<void()> completion;
  Event<> finished;
  Event<> afterFinished;
  // Whole seconds as they pass (the second just left), and 0 at the end.
  Event<int> tick;

 private:
  void StartTicking(Behaviour& owner);
  Routine Tick();
  // One frame of counting; false when the routine should end.
  bool Advance();

  std::string name_;
  double remaining_ = 0.0;
  double mark_ = 0.0;
  float duration_ = 0.f;
  float speed_ = 0.f;
  bool realTime_ = false;
  bool repeat_ = false;
  bool running_ = false;
  bool paused_ = false;
  RoutineHandle routine_;
  DelayedAction delayedStart_;
};

}  // namespace vex
