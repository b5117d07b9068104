#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"

namespace vex {

class Behaviour;
class Routine;

// Runs a tick action every frame for a number of real seconds, then a done action, on a host
// behaviour's routine. Stopping it ends the run without the done action.
class RealtimeTicker {
 public:
  void Run(Behaviour& host, float duration, std::function<void()> onTick,
           std::function<void()> onDone);
  void Stop();
  bool IsRunning() const;

  float elapsed = 0.0f;  // real seconds
  bool cancelled = false;

 private:
  Routine Ticks(float duration);

  Ref<Behaviour> host_;
  RoutineHandle routine_;
  std::function<void()> onTick_;
  std::function<void()> onDone_;
};

}  // namespace vex
