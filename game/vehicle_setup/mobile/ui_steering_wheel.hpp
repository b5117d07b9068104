#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class CanvasGroup;
class EventTrigger;
class Image;
class RectTransform;
struct PointerEventData;

// A touch steering wheel: the finger turns it around its centre, up to `maxAngle` degrees each
// way; let go, it springs back. Its output is the angle as a share of the limit, in hundredths.
class TORV_UI_SteeringWheel : public TORV_UIComponent {
 public:
  Ref<Image> wheelImage;
  float output = 0.f;
  float angle = 0.f;
  float maxAngle = 270.f;
  float returnSpeed = 20.f;
  float deadRadius = 5.f;
  Ref<RectTransform> wheelRect;
  Ref<CanvasGroup> wheelGroup;
  float lastPointerAngle = 0.f;
  float pointerAngle = 0.f;
  bool held = false;
  Vector2 center;
  Vector2 pointer;
  Ref<EventTrigger> eventTrigger;

  bool IsHeld() const { return held; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void SetUpWheel();
  void RegisterWheelEvents();
  void Press(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release();
  void TurnWheel();
  float AngleFromUp(Vector2 at) const;
};

}  // namespace vex
