#include "app/scenes/scripted_driver.hpp"

#include "game/driving_ui/input_manager.hpp"

namespace vex {

void ScriptedDriver::Update() {
  // Pressed again each frame: locking the controls lets go of every latch.
  if (InputManager* hub = InputManager::Find()) hub->PressThrottle();
}

}  // namespace vex
