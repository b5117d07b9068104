/*
 * Hosts each wait on the owner through Invoke and cancels by counting: Cancel raises a shared
 * counter, and a wait that ends on a changed count skips its action.
 */
#include "game/race/common/delayed_action.hpp"

#include <utility>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"

namespace vex {

DelayedAction::DelayedAction() : cancelCount_(std::make_shared<std::uint64_t>(0)) {}

DelayedAction DelayedAction::CreateAndRun(Behaviour& owner, float seconds, Action action) {
  DelayedAction delayed;
  if (!action) return delayed;
  if (seconds == 0.f) {
    action();
  } else if (owner.GetGameObject().IsActiveInHierarchy()) {
    delayed.Run(owner, seconds, std::move(action));
  }
  return delayed;
}

void DelayedAction::Run(Behaviour& owner, float seconds, Action action) {
  if (!action) return;
  if (seconds == 0.f) {
    action();
    return;
  }
  // The closure co-owns the counter, so it can still read it after the DelayedAction is gone. A
  // wait started at 0 and cancelled once finds 1.
  owner.Invoke(
      seconds,
      [state = cancelCount_, startedAt = *cancelCount_, action = std::move(action)] {
        if (*state == startedAt) action();
      },
      /*realtime=*/true);
}

void DelayedAction::Cancel() {
  ++*cancelCount_;
}

}  // namespace vex
