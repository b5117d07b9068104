#include "app/scenes/scripted_driver.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "game/driving_ui/input_manager.hpp"
#include "game/menus/vex_main_select_control.hpp"

namespace vex {

void ScriptedDriver::Update() {
  if (!controlsChosen_) {
    auto* chooser = FindObjectOfType<VexMainSelectControl>();
    const GameObject* panel = chooser ? chooser->selectControlPanel.Get() : nullptr;
    if (chooser && panel && panel->IsActiveSelf()) chooser->OnGoClick();
    controlsChosen_ = !chooser || VexMainSelectControl::ControlChosen();
  }
  // Pressed again each frame: locking the controls lets go of every latch.
  if (InputManager* hub = InputManager::Find()) hub->PressThrottle();
}

}  // namespace vex
