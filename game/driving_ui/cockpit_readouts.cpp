/*
 * Compares the camera's view with Interior on each late update and swaps the two sets of parts
 * when the answer changes; a missing camera counts as outside.
 */
#include "game/driving_ui/cockpit_readouts.hpp"

#include "engine/core/game_object.hpp"
#include "game/driving_ui/camera_controller.hpp"

namespace vex {

void CockpitReadouts::Start() {
  Show(false);
}

void CockpitReadouts::LateUpdate() {
  const VEXCameraController* view = camera.Get();
  Show(view && view->CurrentView() == VEXCameraController::View::Interior);
}

void CockpitReadouts::Show(bool inside) {
  // The initial -1 matches neither state, so the first call sets the parts.
  if (shown_ == static_cast<int>(inside)) return;
  shown_ = static_cast<int>(inside);
  for (const Ref<GameObject>& part : outsideParts) {
    if (GameObject* object = part.Get()) object->SetActive(!inside);
  }
  for (const Ref<GameObject>& part : insideParts) {
    if (GameObject* object = part.Get()) object->SetActive(inside);
  }
}

}  // namespace vex
