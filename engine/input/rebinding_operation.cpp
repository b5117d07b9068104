/*
 * Runs one interactive rebinding as a small state machine that is driven by polling. Start
 * registers the operation with InputActions; each Poll then looks for an actuated control, tests
 * it against the cancel path and the expected type, and either keeps waiting or ends through
 * Finish. Cancel also ends through Finish, while Dispose only marks the operation finished and
 * drops its handlers. The object must be owned by a shared_ptr before Start, because
 * shared_from_this throws otherwise.
 */
#include "engine/input/rebinding_operation.hpp"

#include "engine/input/control_path.hpp"
#include "engine/input/ignore_case.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_actions.hpp"
#include "engine/input/input_state.hpp"

namespace vex {

RebindingOperation::RebindingOperation(InputAction& action, int bindingIndex)
    : action_(action),
      bindingIndex_(bindingIndex),
      expectedControlType_(action.ExpectedControlType()) {}

RebindingOperation& RebindingOperation::WithExpectedControlType(std::string type) {
  expectedControlType_ = std::move(type);
  return *this;
}

RebindingOperation& RebindingOperation::WithCancelingThrough(std::string path) {
  cancelPath_ = std::move(path);
  return *this;
}

RebindingOperation& RebindingOperation::OnComplete(Handler handler) {
  onComplete_ = std::move(handler);
  return *this;
}

RebindingOperation& RebindingOperation::OnCancel(Handler handler) {
  onCancel_ = std::move(handler);
  return *this;
}

void RebindingOperation::Start() {
  // The flag is never reset, so an operation runs at most once; another rebinding needs a new
  // object.
  if (started_) return;
  started_ = true;
  InputActions::TrackRebinding(shared_from_this());
}

void RebindingOperation::Cancel() {
  if (!IsRunning()) return;
  Finish(false);
}

void RebindingOperation::Dispose() {
  finished_ = true;
  onComplete_ = nullptr;
  onCancel_ = nullptr;
}

bool RebindingOperation::Accepts(std::string_view controlType) const {
  if (controlType.empty()) return false;
  if (expectedControlType_.empty()) return true;
  // The expected type is matched without regard to case, but controlType must be spelled exactly
  // as in these comparisons.
  if (EqualsIgnoringCase(expectedControlType_, "Button") ||
      EqualsIgnoringCase(expectedControlType_, "Key"))
    return controlType == "Button";
  if (EqualsIgnoringCase(expectedControlType_, "Vector2") ||
      EqualsIgnoringCase(expectedControlType_, "Stick"))
    return controlType == "Vector2";
  // An axis binding also takes a button, whereas a button binding refuses an axis.
  if (EqualsIgnoringCase(expectedControlType_, "Axis"))
    return controlType == "Axis" || controlType == "Button";
  return false;
}

std::string RebindingOperation::FindActuatedControl() const {
  const InputState& state = InputState::Get();
  // The first match wins: keyboard, then pad buttons in enum order, then left stick, then right
  // stick. A key therefore hides pad input of the same frame, even if Poll goes on to reject that
  // key.
  const KeyCode key = state.FirstKeyPressed();
  if (key != KeyCode::None)
    return ControlPath{"Keyboard", std::string(KeyNames::ControlName(key))}.ToString();
  const Gamepad* pad = state.CurrentGamepad();
  if (!pad) return "";
  for (int i = 0; i < Gamepad::kButtonCount; ++i) {
    const auto button = static_cast<GamepadButton>(i);
    if (pad->WasPressedThisFrame(button))
      return ControlPath{"Gamepad", std::string(Gamepad::ControlName(button))}.ToString();
  }
  // Sticks are judged by their present deflection, not by a fresh press, so one already held past
  // the press point counts on the first poll.
  if (pad->Stick(GamepadStick::Left).Magnitude() >= Gamepad::kPressPoint)
    return "<Gamepad>/leftStick";
  if (pad->Stick(GamepadStick::Right).Magnitude() >= Gamepad::kPressPoint)
    return "<Gamepad>/rightStick";
  return "";
}

void RebindingOperation::Poll() {
  if (!IsRunning()) return;
  const std::string path = FindActuatedControl();
  if (path.empty()) return;
  // Tested before the type, so that Escape still cancels when a stick is expected and a key would
  // be refused.
  if (EqualsIgnoringCase(path, cancelPath_)) {
    Finish(false);
    return;
  }
  if (!Accepts(ControlPath::Parse(path).ControlType())) return;
  selectedPath_ = path;
  // The override is applied before Finish so that the completion handler already sees the new
  // binding.
  action_.ApplyBindingOverride(bindingIndex_, path);
  Finish(true);
}

void RebindingOperation::Finish(bool completed) {
  // The state is settled before the handler runs: inside it IsRunning() is false and a call to
  // Cancel() does nothing.
  finished_ = true;
  completed_ = completed;
  canceled_ = !completed;
  // The handler may dispose of this operation or start another one.
  const auto keepAlive = shared_from_this();
  // Called through a copy, because Dispose() inside the handler clears the member, which would
  // destroy the function while it is executing.
  Handler handler = completed ? onComplete_ : onCancel_;
  if (handler) handler(*this);
}

}  // namespace vex
