#pragma once

#include <string>
#include <string_view>

#include "engine/input/gamepad.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// What the game reads of the player's devices, as of the current frame (sampled when the frame
// begins, so every component sees the same picture). Positions are screen pixels from the
// bottom-left corner. Mouse buttons: 0 left, 1 right, 2 middle.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKeyDown();

  // Smoothed and raw values of a named axis of the axis configuration (InputAxes).
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();
  static bool MousePresent();

  static int TouchCount();
  // The touch at `index` (0..TouchCount()-1); an index out of range gives an ended touch with
  // finger id -1.
  static Touch GetTouch(int index);
  static bool TouchSupported();

  // The tilt sensor: acceleration in g along the device's axes (x to the right of the screen).
  static Vector3 Acceleration();

  // The text typed since the last frame, in UTF-8: "\b" for each Backspace and "\n" for
  // Enter. The window gives text only while a text field is being edited.
  static const std::string& InputString();

  // The connected gamepad, or nullptr. The game reads pads through input actions.
  static const Gamepad* CurrentGamepad();
};

// Feeds the devices: the window forwards its events here, and tests drive the game with it. What
// is fed shows in Input from the next frame on.
class InputFeed {
 public:
  static void SetKey(KeyCode key, bool down);
  static void KeyDown(KeyCode key) { SetKey(key, true); }
  static void KeyUp(KeyCode key) { SetKey(key, false); }

  static void MouseMove(Vector2 position);
  static void SetMouseButton(int button, bool down);
  static void MouseScroll(Vector2 delta);
  static void SetMousePresent(bool present);

  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId);
  static void SetTouchSupported(bool supported);

  static void SetAcceleration(const Vector3& acceleration);

  // Text the player typed (UTF-8, with "\b" and "\n" for Backspace and Enter).
  static void TypeText(std::string_view text);

  // `layout` names the kind of pad ("Gamepad", "DualShockGamepad", "XInputController", ...).
  static void ConnectGamepad(std::string_view layout = "Gamepad");
  static void DisconnectGamepad();
  static void SetGamepadButton(GamepadButton button, float value);
  static void SetGamepadStick(GamepadStick stick, Vector2 value);

  // Lets go of everything held (the window lost focus).
  static void ReleaseAll();
};

}  // namespace vex
