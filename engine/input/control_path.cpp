/*
 * Splits "<Layout>/control" text into two names, then reads, classifies and labels the control
 * they stand for. Parse checks only the form; reads look the names up afresh against the shared
 * InputState and its current pad, so one path keeps working as pads come and go. ReadFloat reduces
 * the result of ReadVector2 by what ControlType answers, so those two must recognise the same
 * controls. Gamepad layouts match through a table of bases, so a path for a general layout also
 * reads a more specific pad.
 */
#include "engine/input/control_path.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "engine/input/gamepad.hpp"
#include "engine/input/ignore_case.hpp"
#include "engine/input/input_state.hpp"
#include "engine/input/key_code.hpp"

namespace vex {
namespace {

struct LayoutBase {
  std::string_view layout;
  std::string_view base;
};

// Each layout has one base, and "Gamepad" has no row of its own, which ends the walk in IsBasedOn;
// a row that led back to an earlier name could make that walk endless.
constexpr std::array<LayoutBase, 6> kLayoutBases = {{
    {"DualShockGamepad", "Gamepad"},
    {"DualShock4GamepadHID", "DualShockGamepad"},
    {"DualSenseGamepadHID", "DualShockGamepad"},
    {"XInputController", "Gamepad"},
    {"XInputControllerWindows", "XInputController"},
    {"SwitchProControllerHID", "Gamepad"},
}};

std::optional<std::string_view> BaseOf(std::string_view layout) {
  for (const auto& entry : kLayoutBases) {
    if (EqualsIgnoringCase(entry.layout, layout)) return entry.base;
  }
  return std::nullopt;
}

bool IsGamepadLayout(std::string_view layout) {
  return InputLayouts::IsBasedOn(layout, "Gamepad");
}

enum class StickPart { Whole, X, Y };

struct StickControl {
  enum class Source { LeftStick, RightStick, Dpad } source;
  StickPart part;
};

std::optional<StickControl> ParseStick(std::string_view control) {
  // For "leftStick/x" the base is "leftStick" and the rest "x"; with no slash the base is the
  // whole text and the rest is empty, which means the whole stick.
  const auto split = control.find('/');
  const std::string_view base = control.substr(0, split);
  const std::string_view rest = split == std::string_view::npos ? "" : control.substr(split + 1);
  StickControl stick{};
  if (EqualsIgnoringCase(base, "leftStick")) {
    stick.source = StickControl::Source::LeftStick;
  } else if (EqualsIgnoringCase(base, "rightStick")) {
    stick.source = StickControl::Source::RightStick;
  } else if (EqualsIgnoringCase(base, "dpad") && rest.empty()) {
    // Only the bare "dpad" counts here: "dpad/up" and its like are buttons, which the callers look
    // for before they try ParseStick.
    stick.source = StickControl::Source::Dpad;
  } else {
    return std::nullopt;
  }
  if (rest.empty()) {
    stick.part = StickPart::Whole;
  } else if (EqualsIgnoringCase(rest, "x")) {
    stick.part = StickPart::X;
  } else if (EqualsIgnoringCase(rest, "y")) {
    stick.part = StickPart::Y;
  } else {
    return std::nullopt;
  }
  return stick;
}

Vector2 ReadStick(const Gamepad& pad, const StickControl& stick) {
  Vector2 value;
  switch (stick.source) {
    case StickControl::Source::LeftStick:
      value = pad.Stick(GamepadStick::Left);
      break;
    case StickControl::Source::RightStick:
      value = pad.Stick(GamepadStick::Right);
      break;
    case StickControl::Source::Dpad:
      value = pad.Dpad();
      break;
  }
  switch (stick.part) {
    case StickPart::Whole:
      return value;
    case StickPart::X:
      // A single axis travels in x with y at 0, whichever axis it is: the stick (0.3, -0.8) read
      // as Y gives (-0.8, 0), so ReadFloat can return the signed value from x.
      return {value.x, 0.f};
    case StickPart::Y:
      return {value.y, 0.f};
  }
  return value;
}

int MouseButtonOf(std::string_view control) {
  if (EqualsIgnoringCase(control, "leftButton")) return 0;
  if (EqualsIgnoringCase(control, "rightButton")) return 1;
  if (EqualsIgnoringCase(control, "middleButton")) return 2;
  return -1;
}

std::string Capitalised(std::string_view text) {
  std::string out(text);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

}  // namespace

ControlPath ControlPath::Parse(std::string_view path) {
  if (path.size() < 4 || path.front() != '<') return {};
  const auto close = path.find('>');
  if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/')
    return {};
  ControlPath parsed;
  // For "<Gamepad>/leftStick/x" close is 8, so the layout is the 7 characters from 1 and the
  // control is everything from 10, "leftStick/x", later slashes included.
  parsed.layout = std::string(path.substr(1, close - 1));
  parsed.control = std::string(path.substr(close + 2));
  if (!parsed.IsValid()) return {};
  return parsed;
}

Vector2 ControlPath::ReadVector2() const {
  const InputState& state = InputState::Get();
  if (EqualsIgnoringCase(layout, "Keyboard")) {
    const auto key = KeyNames::FromControlName(control);
    return {key && state.KeyHeld(*key) ? 1.f : 0.f, 0.f};
  }
  if (EqualsIgnoringCase(layout, "Mouse")) {
    const int button = MouseButtonOf(control);
    return {button >= 0 && state.MouseHeld(button) ? 1.f : 0.f, 0.f};
  }
  if (IsGamepadLayout(layout)) {
    const Gamepad* pad = state.CurrentGamepad();
    // The pad's layout must be the path's or derive from it: "<DualShockGamepad>" reads a
    // DualSenseGamepadHID pad but not an XInputController, and "<Gamepad>" reads both.
    if (!pad || !InputLayouts::IsBasedOn(pad->Layout(), layout)) return {};
    if (const auto button = Gamepad::FromControlName(control))
      return {pad->ButtonValue(*button), 0.f};
    if (const auto stick = ParseStick(control)) return ReadStick(*pad, *stick);
  }
  return {};
}

// A whole stick or d-pad gives its length, so the sign is lost: (-0.6, 0.8) reads 1, while its "x"
// control reads -0.6.
float ControlPath::ReadFloat() const {
  const Vector2 value = ReadVector2();
  return ControlType() == "Vector2" ? value.Magnitude() : value.x;
}

std::string_view ControlPath::ControlType() const {
  if (EqualsIgnoringCase(layout, "Keyboard"))
    return KeyNames::FromControlName(control) ? "Button" : "";
  if (EqualsIgnoringCase(layout, "Mouse")) return MouseButtonOf(control) >= 0 ? "Button" : "";
  if (IsGamepadLayout(layout)) {
    if (Gamepad::FromControlName(control)) return "Button";
    if (const auto stick = ParseStick(control))
      return stick->part == StickPart::Whole ? "Vector2" : "Axis";
  }
  return "";
}

std::string ControlPath::DisplayName() const {
  if (EqualsIgnoringCase(layout, "Keyboard")) {
    if (const auto key = KeyNames::FromControlName(control))
      return std::string(KeyNames::DisplayName(*key));
  }
  if (IsGamepadLayout(layout)) {
    if (const auto button = Gamepad::FromControlName(control))
      return std::string(Gamepad::DisplayName(*button));
    if (EqualsIgnoringCase(control, "leftStick")) return "Left Stick";
    if (EqualsIgnoringCase(control, "rightStick")) return "Right Stick";
    if (EqualsIgnoringCase(control, "dpad")) return "D-Pad";
  }
  if (EqualsIgnoringCase(layout, "Mouse")) {
    switch (MouseButtonOf(control)) {
      case 0:
        return "LMB";
      case 1:
        return "RMB";
      case 2:
        return "MMB";
      default:
        break;
    }
  }
  // Whatever has no label above ends here with a raised first letter, so "leftStick/x" shows as
  // "LeftStick/x".
  return Capitalised(control);
}

// Tests the name itself before its base, so "XInputControllerWindows" goes on to
// "XInputController" and then "Gamepad"; against "Mouse" it runs out of bases there and fails.
bool InputLayouts::IsBasedOn(std::string_view layout, std::string_view baseLayout) {
  std::optional<std::string_view> current = layout;
  while (current) {
    if (EqualsIgnoringCase(*current, baseLayout)) return true;
    current = BaseOf(*current);
  }
  return false;
}

}  // namespace vex
