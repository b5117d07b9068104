/*
 * Passes pointer drags on this element to the scene's vehicle camera and marks its orbit as held
 * until the drag ends.
 */
#include "game/vehicle_setup/ui/ui_camera_drag_area.hpp"

#include "engine/ui/pointer_event_data.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {

void TORV_UI_CameraDragArea::OnDrag(PointerEventData& data) {
  TORV_Camera* camera = TORV_SceneManager::Instance().vehicleCamera.Get();
  if (!camera) return;
  camera->Drag(data.delta);
  // Repeated on each drag event, so a camera swapped in mid-drag is marked too.
  camera->SetOrbitHeld(true);
}

void TORV_UI_CameraDragArea::OnEndDrag(PointerEventData& /*data*/) {
  if (TORV_Camera* camera = TORV_SceneManager::Instance().vehicleCamera.Get()) {
    camera->SetOrbitHeld(false);
  }
}

}  // namespace vex
