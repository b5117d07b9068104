#include "game/vehicle_setup/mobile/ui_steering_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

void TORV_UI_SteeringWheel::Awake() {
  SetUpWheel();
}

void TORV_UI_SteeringWheel::SetUpWheel() {
  wheelImage = GetGameObject().GetComponent<Image>();
  Image* image = wheelImage.Get();
  if (wheelRect && !image) return;
  if (!image) return;
  GameObject& object = image->GetGameObject();
  wheelRect = RectTransform::Of(object);
  wheelGroup = object.GetComponent<CanvasGroup>();
  if (const RectTransform* rect = wheelRect.Get()) center = rect->ScreenPosition();
  eventTrigger = object.GetComponent<EventTrigger>();
  RegisterWheelEvents();
}

void TORV_UI_SteeringWheel::RegisterWheelEvents() {
  // Without an event trigger the wheel cannot be touched; it still shows and springs back.
  EventTrigger* trigger = eventTrigger.Get();
  if (!trigger) return;
  trigger->Add(EventTriggerType::PointerDown, [this](PointerEventData& data) { Press(data); });
  trigger->Add(EventTriggerType::Drag, [this](PointerEventData& data) { Drag(data); });
  trigger->Add(EventTriggerType::EndDrag, [this](PointerEventData&) { Release(); });
}

void TORV_UI_SteeringWheel::OnEnable() {
  held = false;
  output = 0.f;
}

void TORV_UI_SteeringWheel::OnDisable() {
  held = false;
  output = 0.f;
}

float TORV_UI_SteeringWheel::AngleFromUp(Vector2 at) const {
  const Vector2 offset = at - center;
  if (offset.SqrMagnitude() < 1e-30f) return 0.f;
  return Vector2::Angle({0.f, 1.f}, offset);
}

void TORV_UI_SteeringWheel::Press(PointerEventData& data) {
  data.Use();
  held = true;
  // Measured again at each touch: the layout may have moved since the wheel was set up.
  if (const RectTransform* rect = wheelRect.Get()) center = rect->ScreenPosition();
  pointer = data.position;
  lastPointerAngle = AngleFromUp(pointer);
}

void TORV_UI_SteeringWheel::Drag(PointerEventData& data) {
  data.Use();
  pointer = data.position;
}

// A tap without a drag leaves the wheel held until a later drag ends.
void TORV_UI_SteeringWheel::Release() {
  held = false;
}

void TORV_UI_SteeringWheel::LateUpdate() {
  TurnWheel();
  // Rounded to hundredths, halves to the even neighbour.
  output = std::nearbyint(angle / maxAngle * 100.f) / 100.f;
}

void TORV_UI_SteeringWheel::TurnWheel() {
  Image* image = wheelImage.Get();
  RectTransform* rect = wheelRect.Get();
  if (!wheelGroup || !rect) {
    if (image && image->GetGameObject().IsActiveSelf()) image->GetGameObject().SetActive(false);
    return;
  }
  if (image && !image->GetGameObject().IsActiveSelf()) image->GetGameObject().SetActive(true);
  if (held) {
    pointerAngle = AngleFromUp(pointer);
    if ((pointer - center).Magnitude() > deadRadius) {
      const float delta = pointerAngle - lastPointerAngle;
      angle += pointer.x > center.x ? delta : -delta;
    }
    angle = std::clamp(angle, -maxAngle, maxAngle);
    lastPointerAngle = pointerAngle;
  }
  if (!held && std::fabs(angle) > 1e-6f) {
    if (std::fabs(angle) < std::fabs(returnSpeed)) {
      angle = 0.f;
      return;  // the graphic shows the new angle from the next frame
    }
    angle = Mathf::MoveTowards(angle, 0.f, returnSpeed * Time::DeltaTime() * 100.f);
  }
  rect->GetTransform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, -angle));
}

}  // namespace vex
