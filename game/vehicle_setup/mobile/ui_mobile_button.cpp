/*
 * Pointer events only set a held flag; Update turns that flag into a value that ramps between 0
 * and 1.
 */
#include "game/vehicle_setup/mobile/ui_mobile_button.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"

namespace vex {

void TORV_UI_MobileButton::Awake() {
  button = GetGameObject().GetComponent<Button>();
}

void TORV_UI_MobileButton::OnEnable() {
  buttonInput = 0.f;
  held = false;
}

void TORV_UI_MobileButton::OnDisable() {
  buttonInput = 0.f;
  held = false;
}

void TORV_UI_MobileButton::OnPointerDown(PointerEventData& /*data*/) {
  held = true;
}

void TORV_UI_MobileButton::OnPointerUp(PointerEventData& /*data*/) {
  held = false;
}

void TORV_UI_MobileButton::Update() {
  if (const Button* found = button.Get(); found && !found->IsInteractable()) {
    held = false;
    buttonInput = 0.f;
    return;
  }
  // Scaled by frame time, so the ramp doesn't depend on the frame rate: at rate 5 and 0.02 s a
  // frame adds 0.1, reaching 1 after 0.2 s.
  const float step = Time::DeltaTime() * (held ? pressRate : -releaseRate);
  buttonInput = std::clamp(buttonInput + step, 0.f, 1.f);
}

}  // namespace vex
