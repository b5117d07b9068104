#include "engine/input/input_system.hpp"

#include "engine/input/input_actions.hpp"
#include "engine/input/input_axes.hpp"
#include "engine/input/input_state.hpp"
#include "engine/time/time.hpp"

namespace vex {

void InputSystem::OnFrameBegin() {
  InputState::Get().Sample();
  InputAxes::Get().Update(Time::UnscaledDeltaTime());
  InputActions::Update();
}

void InputSystem::OnApplicationFocus(bool focused) {
  // Keys held when the window lost focus never get their release.
  if (!focused) InputState::Get().ReleaseAll();
}

}  // namespace vex
