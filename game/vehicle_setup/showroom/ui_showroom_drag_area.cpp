#include "game/vehicle_setup/showroom/ui_showroom_drag_area.hpp"

#include "engine/core/object_queries.hpp"
#include "game/vehicle_setup/showroom/showroom_camera.hpp"

namespace vex {

void TORV_UI_ShowroomDragArea::Awake() {
  // The camera may be switched off until the showroom opens.
  if (!showroomCamera) showroomCamera = FindObjectOfType<TORV_ShowroomCamera>(true);
}

void TORV_UI_ShowroomDragArea::OnDrag(PointerEventData& data) {
  if (TORV_ShowroomCamera* camera = showroomCamera.Get()) camera->Drag(data);
}

}  // namespace vex
