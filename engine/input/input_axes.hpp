#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.hpp"

namespace vex {

// One named axis of the axis configuration. Key axes move toward the pressed direction at
// `sensitivity` per second and fall back to 0 at `gravity` per second; with `snap` a press of
// the opposite key first jumps to 0. Mouse axes give the frame's pointer movement (or wheel)
// times `sensitivity`. Values whose size is below `deadZone` read as 0.
struct InputAxis {
  enum class Kind { Keys, MouseX, MouseY, MouseWheel };

  std::string name;
  Kind kind = Kind::Keys;
  KeyCode negativeKey = KeyCode::None;
  KeyCode positiveKey = KeyCode::None;
  KeyCode altNegativeKey = KeyCode::None;
  KeyCode altPositiveKey = KeyCode::None;
  float gravity = 3.f;
  float sensitivity = 3.f;
  float deadZone = 0.001f;
  bool snap = true;
  bool invert = false;
};

// The axis configuration and the axes' smoothed values. Several axes may share a name; the one
// with the largest value then answers. Names compare without regard to case.
class InputAxes {
 public:
  static InputAxes& Get();

  // Replaces every axis by the default set: "Horizontal" (A/D and the left/right arrows),
  // "Vertical" (S/W and the down/up arrows), "Mouse X", "Mouse Y" and "Mouse ScrollWheel".
  void UseDefaults();
  // Adds an axis (an axis of the same name stays; both answer).
  void Define(InputAxis axis);
  // Removes every axis of the name.
  void Remove(std::string_view name);
  bool Has(std::string_view name) const;

  float Value(std::string_view name) const;
  float RawValue(std::string_view name) const;

  // Moves every axis on by one frame of `unscaledDelta` seconds (after the devices are sampled).
  void Update(float unscaledDelta);

 private:
  struct Entry {
    InputAxis settings;
    float value = 0.f;
    float raw = 0.f;
  };
  InputAxes() { UseDefaults(); }
  template <class Read>
  float Strongest(std::string_view name, Read read) const;

  std::vector<Entry> axes_;
  mutable std::vector<std::string> reportedUnknown_;
};

}  // namespace vex
