#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector2.hpp"

namespace vex {

enum class GamepadButton {
  South,
  North,
  East,
  West,
  Start,
  Select,
  LeftShoulder,
  RightShoulder,
  LeftTrigger,
  RightTrigger,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftStickPress,
  RightStickPress,
  Count  // number of buttons, not a button
};

enum class GamepadStick { Left, Right };

// The state of the connected gamepad as of the current frame. Buttons carry an analog value
// (triggers are 0..1); a button counts as pressed from 0.5 on.
class Gamepad {
 public:
  static constexpr float kPressPoint = 0.5f;
  static constexpr int kButtonCount = static_cast<int>(GamepadButton::Count);

  explicit Gamepad(std::string layout) : layout_(std::move(layout)) {}

  // The device layout the pad reports ("Gamepad", "DualShockGamepad", "XInputController", ...).
  const std::string& Layout() const { return layout_; }

  float ButtonValue(GamepadButton button) const { return buttons_[Index(button)]; }
  bool IsPressed(GamepadButton button) const { return ButtonValue(button) >= kPressPoint; }
  bool WasPressedThisFrame(GamepadButton button) const {
    return IsPressed(button) && previous_[Index(button)] < kPressPoint;
  }
  bool WasReleasedThisFrame(GamepadButton button) const {
    return !IsPressed(button) && previous_[Index(button)] >= kPressPoint;
  }
  Vector2 Stick(GamepadStick stick) const { return sticks_[static_cast<int>(stick)]; }
  // The d-pad as a vector, each axis -1..1.
  Vector2 Dpad() const;

  // Control names as paths give them ("<Gamepad>/buttonSouth" -> "buttonSouth").
  static std::string_view ControlName(GamepadButton button);
  static std::string_view DisplayName(GamepadButton button);
  static std::optional<GamepadButton> FromControlName(std::string_view name);

 private:
  friend class InputState;
  static int Index(GamepadButton button) { return static_cast<int>(button); }

  std::string layout_;
  std::array<float, kButtonCount> buttons_{};
  std::array<float, kButtonCount> previous_{};
  std::array<Vector2, 2> sticks_{};
};

}  // namespace vex
