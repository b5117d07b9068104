/*
 * Ties each gamepad button to a control name and a player-facing label through one table, looked
 * up in both directions, and builds the d-pad vector from its four buttons.
 */
#include "engine/input/gamepad.hpp"

#include "engine/input/ignore_case.hpp"

namespace vex {
namespace {

struct ButtonName {
  std::string_view control;
  std::string_view display;
};

// Rows are indexed by GamepadButton, so they must stay in the order of the enum; a new button
// needs its row at the same place, or the names after it shift.
constexpr std::array<ButtonName, Gamepad::kButtonCount> kButtonNames = {{
    {"buttonSouth", "Button South"},
    {"buttonNorth", "Button North"},
    {"buttonEast", "Button East"},
    {"buttonWest", "Button West"},
    {"start", "Start"},
    {"select", "Select"},
    {"leftShoulder", "Left Shoulder"},
    {"rightShoulder", "Right Shoulder"},
    {"leftTrigger", "Left Trigger"},
    {"rightTrigger", "Right Trigger"},
    {"dpad/up", "D-Pad Up"},
    {"dpad/down", "D-Pad Down"},
    {"dpad/left", "D-Pad Left"},
    {"dpad/right", "D-Pad Right"},
    {"leftStickPress", "Left Stick Press"},
    {"rightStickPress", "Right Stick Press"},
}};

}  // namespace

Vector2 Gamepad::Dpad() const {
  const auto axis = [this](GamepadButton negative, GamepadButton positive) {
    // Opposite directions held together cancel to 0, and a diagonal is (1, 1), longer than 1,
    // since nothing scales it.
    return (IsPressed(positive) ? 1.f : 0.f) - (IsPressed(negative) ? 1.f : 0.f);
  };
  return {axis(GamepadButton::DpadLeft, GamepadButton::DpadRight),
          axis(GamepadButton::DpadDown, GamepadButton::DpadUp)};
}

std::string_view Gamepad::ControlName(GamepadButton button) {
  return kButtonNames[Index(button)].control;
}

std::string_view Gamepad::DisplayName(GamepadButton button) {
  return kButtonNames[Index(button)].display;
}

std::optional<GamepadButton> Gamepad::FromControlName(std::string_view name) {
  for (int i = 0; i < kButtonCount; ++i) {
    if (EqualsIgnoringCase(kButtonNames[i].control, name)) return static_cast<GamepadButton>(i);
  }
  return std::nullopt;
}

}  // namespace vex
