#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector2.hpp"

namespace vex {

// A control named by path: "<Keyboard>/w", "<Gamepad>/buttonSouth", "<Gamepad>/leftStick",
// "<Gamepad>/leftStick/x", "<Mouse>/leftButton". The layout in angle brackets names the kind of
// device; the rest names the control on it.
struct ControlPath {
  std::string layout;
  std::string control;

  // An empty layout and control for text that is not of the "<Layout>/control" form.
  static ControlPath Parse(std::string_view path);
  bool IsValid() const { return !layout.empty() && !control.empty(); }
  std::string ToString() const { return "<" + layout + ">/" + control; }

  // The control's value as of this frame: buttons and keys 0..1, sticks and the d-pad as
  // vectors (ReadFloat gives their length). Unknown controls and absent devices read 0.
  float ReadFloat() const;
  Vector2 ReadVector2() const;
  // "Button" for keys and buttons, "Vector2" for sticks and the d-pad, "Axis" for one stick
  // axis; empty for an unknown control.
  std::string_view ControlType() const;
  // What a player reads for the control ("W", "Button South", "Left Stick").
  std::string DisplayName() const;
};

// The device layouts the engine knows and what each is based on: the pads of a kind are based
// on "Gamepad".
class InputLayouts {
 public:
  // True when `layout` is `baseLayout` or derives from it, at any depth. Unknown names are
  // based on nothing but themselves.
  static bool IsBasedOn(std::string_view layout, std::string_view baseLayout);
};

}  // namespace vex
