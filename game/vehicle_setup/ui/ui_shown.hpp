#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex::ui_shown {

// Shows or hides a UI object that may be missing, touching it only when its state differs (a
// change of active state wakes its children's hooks).
inline void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* found = object.Get(); found && found->IsActiveSelf() != shown) {
    found->SetActive(shown);
  }
}

}  // namespace vex::ui_shown
