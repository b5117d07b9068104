#include "game/garage/timed_self_hide.hpp"

#include "engine/core/game_object.hpp"

namespace vex {

void TimedSelfHide::OnEnable() {
  // Hiding the object ended the last wait; a new showing starts a whole new one.
  StopRoutine(hide_);
  hide_ = Invoke(kShownSeconds, [this] { GetGameObject().SetActive(false); });
}

}  // namespace vex
