#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class TORV_ShowroomCamera;

// The screen area that turns the showroom camera: every drag over it goes to the camera.
class TORV_UI_ShowroomDragArea : public TORV_UIComponent,
                                 public DragHandler,
                                 public EndDragHandler {
 public:
  Ref<TORV_ShowroomCamera> showroomCamera;

  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& /*data*/) override {}

 protected:
  void Awake() override;
};

}  // namespace vex
