/*
 * Turns the touch controls into clamped driving values once per frame. Update first applies the
 * settings: they decide whether the control root shows at all and which steering control is
 * visible. Only then does Combine poll the controls, so the sum works on the set just switched.
 * The results stay in public fields for a reader to pick up; nothing is pushed from here.
 */
#include "game/vehicle_setup/mobile/mobile_inputs.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/input/input.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/mobile/ui_joystick.hpp"
#include "game/vehicle_setup/mobile/ui_mobile_button.hpp"
#include "game/vehicle_setup/mobile/ui_steering_wheel.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

// Shows or hides a control's object, touching it only when its state differs.
template <class T>
void Show(const Ref<T>& control, bool shown) {
  // Compares the object's own active flag, not that of its parents, so a control under a hidden
  // root is still switched correctly. An unassigned control is skipped.
  if (T* found = control.Get(); found && found->GetGameObject().IsActiveSelf() != shown) {
    found->GetGameObject().SetActive(shown);
  }
}

float ValueOf(const Ref<TORV_UI_MobileButton>& button) {
  const TORV_UI_MobileButton* found = button.Get();
  return found ? found->buttonInput : 0.f;
}

}  // namespace

TORV_MobileInputs* TORV_MobileInputs::Instance() {
  // Searched again whenever the reference is empty, so callers must expect null while the scene
  // has no such component.
  if (!instance) instance = FindObjectOfType<TORV_MobileInputs>();
  return instance.Get();
}

void TORV_MobileInputs::Update() {
  const TORV_Settings& settings = Settings();
  GameObject* root = controllerRoot.Get();
  if (!settings.mobileControllerEnabled) {
    if (root && root->IsActiveSelf()) root->SetActive(false);
    return;
  }
  if (root && !root->IsActiveSelf()) root->SetActive(true);
  if (TORV_SceneManager* manager = TORV_SceneManager::Find()) {
    // Without a manager or a current vehicle the nitro button keeps its visibility; a vehicle
    // without add-ons or nitro hides it.
    if (TORV_CarController* vehicle = manager->currentVehicle.Get()) {
      TORV_OtherAddons* addons = vehicle->OtherAddons();
      Show(nosButton, addons && addons->GetNos());
    }
  }
  ShowControlsOfMode();
  Combine();
}

void TORV_MobileInputs::ShowControlsOfMode() {
  // Gyro matches none of these, so it hides all four steering controls and leaves the tilt to
  // steer.
  const MobileControllerType mode = Settings().mobileController;
  Show(steeringWheel, mode == MobileControllerType::SteeringWheel);
  Show(joystick, mode == MobileControllerType::Joystick);
  Show(leftButton, mode == MobileControllerType::TouchScreen);
  Show(rightButton, mode == MobileControllerType::TouchScreen);
}

void TORV_MobileInputs::Combine() {
  // Started afresh every frame, so that a missing control never lets the additions below
  // build up from frame to frame. A hidden control reads 0: each one resets when disabled.
  throttleInput = ValueOf(gasButton);
  steerInput = ValueOf(rightButton) - ValueOf(leftButton);
  if (const TORV_UI_SteeringWheel* wheel = steeringWheel.Get()) steerInput += wheel->output;
  if (const TORV_UI_Joystick* stick = joystick.Get()) steerInput += stick->Horizontal();
  brakeInput = ValueOf(brakeButton);
  handbrakeInput = ValueOf(handbrakeButton);
  nosInput = ValueOf(nosButton);
  // Added before the clamps: gas 0.7 with nitro 0.5 gives 1.2, which ends as throttle 1 while
  // nosInput stays 0.5.
  throttleInput += nosInput;  // nitro also presses the throttle
  const TORV_Settings& settings = Settings();
  if (settings.mobileController == MobileControllerType::Gyro) {
    steerInput += Input::Acceleration().x * settings.gyroSensitivity;
  }
  throttleInput = std::clamp(throttleInput, 0.f, 1.f);
  brakeInput = std::clamp(brakeInput, 0.f, 1.f);
  handbrakeInput = std::clamp(handbrakeInput, 0.f, 1.f);
  nosInput = std::clamp(nosInput, 0.f, 1.f);
  steerInput = std::clamp(steerInput, -1.f, 1.f);
}

}  // namespace vex
