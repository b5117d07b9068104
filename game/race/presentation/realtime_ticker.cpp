/*
 * Drives a timed run as a coroutine on the host behaviour, measured by unscaled frame time. Run
 * ends an earlier run before it replaces the stored actions, and Ticks clears the cancel flag that
 * Stop has just set.
 */
#include "game/race/presentation/realtime_ticker.hpp"

#include "engine/core/behaviour.hpp"
#include "engine/core/routine.hpp"
#include "engine/time/time.hpp"

namespace vex {

void RealtimeTicker::Run(Behaviour& host, float duration, std::function<void()> onTick,
                         std::function<void()> onDone) {
  Stop();
  elapsed = 0.0f;
  host_ = Ref<Behaviour>(&host);
  onTick_ = std::move(onTick);
  onDone_ = std::move(onDone);
  routine_ = host.StartRoutine(Ticks(duration));
}

void RealtimeTicker::Stop() {
  cancelled = true;
  if (Behaviour* host = host_.Get()) host->StopRoutine(routine_);
  routine_ = RoutineHandle();
}

bool RealtimeTicker::IsRunning() const {
  return host_ && routine_.IsRunning();
}

Routine RealtimeTicker::Ticks(float duration) {
  cancelled = false;
  // The test comes after the tick, so a duration of 0 still ticks once.
  do {
    if (onTick_) onTick_();
    elapsed += Time::UnscaledDeltaTime();
    co_await NextFrame{};
  } while (elapsed < duration && !cancelled);
  co_await NextFrame{};
  if (onDone_) onDone_();
}

}  // namespace vex
