#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class GameObject;
class TORV_UI_Joystick;
class TORV_UI_MobileButton;
class TORV_UI_SteeringWheel;

// The on-screen driving controls of a phone: six ramping buttons (gas, brake, steer left and
// right, handbrake, nitro), a steering wheel and a joystick. Every frame it shows what the
// settings' mobile controller mode needs and combines the controls (and the tilt, in gyro mode)
// into five driving values, which the input manager copies into the input record.
class TORV_MobileInputs : public TORV_GenericComponent {
 public:
  // The known one, else the first active one in the scenes (or none).
  static TORV_MobileInputs* Instance();

  Ref<GameObject> controllerRoot;
  Ref<TORV_UI_MobileButton> gasButton;
  Ref<TORV_UI_MobileButton> brakeButton;
  Ref<TORV_UI_MobileButton> leftButton;
  Ref<TORV_UI_MobileButton> rightButton;
  Ref<TORV_UI_MobileButton> handbrakeButton;
  Ref<TORV_UI_MobileButton> nosButton;
  Ref<TORV_UI_SteeringWheel> steeringWheel;
  Ref<TORV_UI_Joystick> joystick;

  float throttleInput = 0.f;
  float steerInput = 0.f;
  float brakeInput = 0.f;
  float handbrakeInput = 0.f;
  float nosInput = 0.f;

 protected:
  void Update() override;

 private:
  void ShowControlsOfMode();
  void Combine();

  static inline Ref<TORV_MobileInputs> instance;
};

}  // namespace vex
