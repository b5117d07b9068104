/*
 * Converts a drag position into a direction of length 0 to 1 and moves the knob to match. The
 * base's screen centre is taken once in Start and every drag is measured from it; lifting the
 * finger, enabling and disabling all return to zero.
 */
#include "game/vehicle_setup/mobile/ui_joystick.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

void TORV_UI_Joystick::Start() {
  const RectTransform* base = background.Get();
  if (!base) return;
  if (const Camera* camera = canvasCamera.Get()) {
    const Vector3 onScreen = camera->WorldToScreenPoint(base->GetTransform().GetPosition());
    screenCenter = {onScreen.x, onScreen.y};
  } else {
    screenCenter = base->ScreenPosition();
  }
}

void TORV_UI_Joystick::OnEnable() {
  Center();
}

void TORV_UI_Joystick::OnDisable() {
  Center();
}

void TORV_UI_Joystick::OnPointerDown(PointerEventData& /*data*/) {}

void TORV_UI_Joystick::OnPointerUp(PointerEventData& /*data*/) {
  Center();
}

void TORV_UI_Joystick::OnDrag(PointerEventData& data) {
  const RectTransform* base = background.Get();
  if (!base) return;
  const Vector2 offset = data.position - screenCenter;
  const float radius = base->Width() * 0.5f;
  // A base without width has no travel: the knob stays put.
  if (radius <= 0.f) {
    Center();
    return;
  }
  // With a base 200 wide the radius is 100: an offset of (50, 0) gives (0.5, 0), while (300, 400)
  // lies beyond the rim and is cut to (0.6, 0.8).
  direction = offset.Magnitude() > radius ? offset.Normalized() : offset / radius;
  if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(direction * radius);
}

void TORV_UI_Joystick::Center() {
  direction = Vector2();
  if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(Vector2());
}

}  // namespace vex
