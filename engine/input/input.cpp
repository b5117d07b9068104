/*
 * Passes the game's static reads and the window's fed events through to the shared InputState.
 * Input goes by Read and InputFeed by Feed, and both fetch InputSystem before they touch the
 * state. Only the named axes are answered elsewhere, by InputAxes, after the same Read step.
 */
#include "engine/input/input.hpp"

#include <string>

#include "engine/core/engine_system.hpp"
#include "engine/input/input_axes.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/input_system.hpp"

namespace vex {
namespace {

// Reading or feeding any device makes sure the frame loop samples the devices.
const InputState& Read() {
  // Called for its effect alone, so the returned system is dropped; it comes first so that the
  // system is there before the state is used.
  EngineSystems::Get<InputSystem>();
  return InputState::Get();
}

// The writable counterpart of Read, whose const reference keeps the Input methods from changing
// the device state.
InputState& Feed() {
  EngineSystems::Get<InputSystem>();
  return InputState::Get();
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return Read().KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return Read().KeyPressed(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return Read().KeyReleased(key);
}
bool Input::AnyKeyDown() {
  return Read().AnyKeyPressed();
}

float Input::GetAxis(std::string_view name) {
  // The returned state is not needed, only the fetch of InputSystem, which a game that reads
  // nothing but axes would otherwise not trigger here.
  Read();
  return InputAxes::Get().Value(name);
}

float Input::GetAxisRaw(std::string_view name) {
  Read();
  return InputAxes::Get().RawValue(name);
}

bool Input::GetMouseButton(int button) {
  return Read().MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
  return Read().MousePressed(button);
}
bool Input::GetMouseButtonUp(int button) {
  return Read().MouseReleased(button);
}
Vector2 Input::MousePosition() {
  return Read().MousePosition();
}
Vector2 Input::MouseScrollDelta() {
  return Read().MouseScroll();
}
bool Input::MousePresent() {
  return Read().MousePresent();
}

int Input::TouchCount() {
  return static_cast<int>(Read().Touches().size());
}

Touch Input::GetTouch(int index) {
  const auto& touches = Read().Touches();
  // The negative test guards the element access, and the size is cast to int so that the
  // comparison stays signed; with two touches, index 1 is real and index 2 gets the placeholder.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Ended;
    return none;
  }
  return touches[index];
}

bool Input::TouchSupported() {
  return Read().TouchSupported();
}
Vector3 Input::Acceleration() {
  return Read().Acceleration();
}

const std::string& Input::InputString() {
  return Read().TypedText();
}
const Gamepad* Input::CurrentGamepad() {
  return Read().CurrentGamepad();
}

void InputFeed::SetKey(KeyCode key, bool down) {
  Feed().SetKey(key, down);
}
void InputFeed::MouseMove(Vector2 position) {
  Feed().SetMousePosition(position);
}
void InputFeed::SetMouseButton(int button, bool down) {
  Feed().SetMouseButton(button, down);
}
void InputFeed::MouseScroll(Vector2 delta) {
  Feed().AddMouseScroll(delta);
}
void InputFeed::SetMousePresent(bool present) {
  Feed().SetMousePresent(present);
}
void InputFeed::TouchDown(int fingerId, Vector2 position) {
  Feed().TouchDown(fingerId, position);
}
void InputFeed::TouchMove(int fingerId, Vector2 position) {
  Feed().TouchMove(fingerId, position);
}

// A lifted finger reports where it left the screen; TouchCancel, by contrast, has only the id to
// go by.
void InputFeed::TouchUp(int fingerId, Vector2 position) {
  Feed().TouchUp(fingerId, position);
}

void InputFeed::TouchCancel(int fingerId) {
  Feed().TouchCancel(fingerId);
}

void InputFeed::SetTouchSupported(bool supported) {
  Feed().SetTouchSupported(supported);
}
void InputFeed::SetAcceleration(const Vector3& acceleration) {
  Feed().SetAcceleration(acceleration);
}

void InputFeed::TypeText(std::string_view text) {
  Feed().AddTypedText(text);
}
void InputFeed::ConnectGamepad(std::string_view layout) {
  // The view is copied into a string, so the caller's text need not outlive the call.
  Feed().ConnectGamepad(std::string(layout));
}
void InputFeed::DisconnectGamepad() {
  Feed().DisconnectGamepad();
}
void InputFeed::SetGamepadButton(GamepadButton button, float value) {
  Feed().SetGamepadButton(button, value);
}
void InputFeed::SetGamepadStick(GamepadStick stick, Vector2 value) {
  Feed().SetGamepadStick(stick, value);
}
void InputFeed::ReleaseAll() {
  Feed().ReleaseAll();
}

}  // namespace vex
