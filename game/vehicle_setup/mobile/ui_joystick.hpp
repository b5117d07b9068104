#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class RectTransform;

// A touch joystick: dragging the knob away from the centre of its base gives a direction whose
// length reaches 1 at the base's rim (half its width).
class TORV_UI_Joystick : public TORV_UIComponent,
                         public PointerDownHandler,
                         public DragHandler,
                         public PointerUpHandler {
 public:
  Ref<RectTransform> background;
  Ref<RectTransform> handle;
  Vector2 direction;
  Vector2 screenCenter;
  Ref<Camera> canvasCamera;

  float Horizontal() const { return direction.x; }
  float Vertical() const { return direction.y; }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Center();
};

}  // namespace vex
