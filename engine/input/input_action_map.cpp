/*
 * Owns the actions of one map and passes enabling and disabling on to them, remembering the state
 * for actions added later.
 */
#include "engine/input/input_action_map.hpp"

#include "engine/input/ignore_case.hpp"

namespace vex {

InputAction& InputActionMap::AddAction(std::string name, InputActionType type,
                                       std::string expectedControlType) {
  actions_.push_back(
      std::make_unique<InputAction>(std::move(name), type, std::move(expectedControlType)));
  InputAction& action = *actions_.back();
  // The map is set before enabling, so the action already has it when it starts; in an enabled map
  // a new action starts enabled.
  action.SetMap(this);
  if (enabled_) action.Enable();
  return action;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& action : actions_) {
    if (EqualsIgnoringCase(action->Name(), name)) return action.get();
  }
  return nullptr;
}

void InputActionMap::Enable() {
  enabled_ = true;
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  enabled_ = false;
  for (const auto& action : actions_) action->Disable();
}

}  // namespace vex
