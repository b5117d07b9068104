#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/gamepad.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// Every input device of the process in two layers: what the devices report as it happens
// (written by InputFeed: tests and the window) and the frame's picture of it (read through
// Input), taken once at the start of each frame by Sample. A press and release that both fall
// between two frames still show as pressed for one frame and released the next.
class InputState {
 public:
  static constexpr int kMouseButtons = 3;

  static InputState& Get();

  // Takes the frame's picture of every device.
  void Sample();
  // Lets go of every key, button and touch (the window lost focus).
  void ReleaseAll();

  // Device side.
  void SetKey(KeyCode key, bool down);
  void SetMousePosition(Vector2 position) { mouse_.rawPosition = position; }
  void SetMouseButton(int button, bool down);
  void AddMouseScroll(Vector2 delta) { mouse_.rawScroll += delta; }
  void SetMousePresent(bool present) { mouse_.present = present; }
  void TouchDown(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  // The system took the finger away (a call came in): the touch ends where it was.
  void TouchCancel(int fingerId);
  void SetAcceleration(const Vector3& acceleration) { acceleration_ = acceleration; }
  void AddTypedText(std::string_view text) { rawTyped_.append(text); }
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  void ConnectGamepad(std::string layout);
  void DisconnectGamepad();
  void SetGamepadButton(GamepadButton button, float value);
  void SetGamepadStick(GamepadStick stick, Vector2 value);

  // Frame side.
  bool KeyHeld(KeyCode key) const { return keys_[Index(key)].held; }
  bool KeyPressed(KeyCode key) const { return keys_[Index(key)].pressed; }
  bool KeyReleased(KeyCode key) const { return keys_[Index(key)].released; }
  bool AnyKeyPressed() const;
  bool MouseHeld(int button) const { return ValidMouse(button) && mouse_.buttons[button].held; }
  bool MousePressed(int button) const {
    return ValidMouse(button) && mouse_.buttons[button].pressed;
  }
  bool MouseReleased(int button) const {
    return ValidMouse(button) && mouse_.buttons[button].released;
  }
  Vector2 MousePosition() const { return mouse_.position; }
  Vector2 MouseDelta() const { return mouse_.delta; }
  Vector2 MouseScroll() const { return mouse_.scroll; }
  bool MousePresent() const { return mouse_.present; }
  const std::vector<Touch>& Touches() const { return touches_; }
  bool TouchSupported() const { return touchSupported_; }
  const Vector3& Acceleration() const { return acceleration_; }
  const std::string& TypedText() const { return typed_; }
  const Gamepad* CurrentGamepad() const { return gamepad_.get(); }

  // The first key pressed this frame, for interactive rebinding; KeyCode::None when there is
  // none.
  KeyCode FirstKeyPressed() const;

 private:
  struct Switch {
    bool rawHeld = false;
    int rawPresses = 0;
    int rawReleases = 0;
    bool held = false;
    bool pressed = false;
    bool released = false;
    // A release that came in the same gap as its press shows in the frame after the press.
    bool releaseOwed = false;
    void Sample();
    void Set(bool down);
  };
  struct Mouse {
    std::array<Switch, kMouseButtons> buttons;
    Vector2 rawPosition;
    Vector2 position;
    Vector2 delta;
    Vector2 rawScroll;
    Vector2 scroll;
    bool present = true;
  };
  struct RawTouch {
    int fingerId = 0;
    Vector2 position;
    Vector2 sampledPosition;
    bool began = false;  // down, not yet reported
    bool ended = false;  // lifted
    bool canceled = false;
    bool endReported = false;
  };

  static int Index(KeyCode key) { return static_cast<int>(key); }
  static bool ValidMouse(int button) { return button >= 0 && button < kMouseButtons; }
  void SampleTouches();

  std::array<Switch, kKeyCount> keys_{};
  Mouse mouse_;
  std::vector<RawTouch> rawTouches_;
  std::vector<Touch> touches_;
  Vector3 acceleration_;
  std::string rawTyped_;
  std::string typed_;
  bool touchSupported_ = false;
  std::unique_ptr<Gamepad> gamepad_;
  std::array<float, Gamepad::kButtonCount> rawPad_{};
  std::array<Vector2, 2> rawSticks_{};
};

}  // namespace vex
