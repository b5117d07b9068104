#pragma once

#include <memory>
#include <string_view>

#include "game/vehicle/core/component.hpp"

namespace vex {

class Sprite;
class TORV_UI_RebindInput;

// Shows a gamepad icon in place of a rebinding row's text when the row's control is a known
// gamepad control: one icon set for each of two pad families.
class TORV_UI_RebindIcons : public TORV_GenericComponent {
 public:
  struct GamepadIcons {
    std::shared_ptr<Sprite> buttonSouth, buttonNorth, buttonEast, buttonWest;
    std::shared_ptr<Sprite> startButton, selectButton;
    std::shared_ptr<Sprite> leftTrigger, rightTrigger, leftShoulder, rightShoulder;
    std::shared_ptr<Sprite> dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
    std::shared_ptr<Sprite> leftStick, rightStick, leftStickPress, rightStickPress;

    // The icon of the control, or none.
    std::shared_ptr<Sprite> IconFor(std::string_view controlPath) const;
  };

  GamepadIcons firstIcons;
  GamepadIcons secondIcons;

  void ShowBindingIcon(TORV_UI_RebindInput* row, const std::string& displayText,
                       const std::string& deviceLayout, const std::string& controlPath);

 protected:
  void OnEnable() override;
};

}  // namespace vex
