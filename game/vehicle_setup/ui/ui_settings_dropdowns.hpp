#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

// The dropdowns of the package's options: each shows its setting when enabled, without
// raising its change, and writes the setting when the player picks another option.

namespace vex {

class Dropdown;

// The on-screen controller mode (0 touch buttons, 1 tilt, 2 wheel, 3 joystick), on its own
// object's dropdown; other options are ignored.
class TORV_UI_MobileControllerDropdown : public TORV_UIComponent {
 public:
  void OnValueChanged(int option);

 protected:
  void OnEnable() override;
};

// The behaviour preset, on its own object's dropdown.
class TORV_UI_BehaviorDropdown : public TORV_UIComponent {
 public:
  void OnValueChanged(int index);

 protected:
  void OnEnable() override;
};

// Whether all sound is paused: option 1 pauses it.
class TORV_UI_AudioPauseDropdown : public TORV_UIComponent {
 public:
  void OnValueChanged(Dropdown& changed);

  Ref<Dropdown> dropdown;  // its own dropdown when empty

 protected:
  void OnEnable() override;
};

// The graphics quality level.
class TORV_UI_QualityDropdown : public TORV_UIComponent {
 public:
  void OnValueChanged(Dropdown& changed);

  Ref<Dropdown> dropdown;  // its own dropdown when empty

 protected:
  void OnEnable() override;
};

}  // namespace vex
