/*
 * Sets the target's active state anew on each update from the player's camera view, view 3 hiding
 * it.
 */
#include "game/data/scene/camera_view_toggle.hpp"

#include "engine/core/game_object.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {

void CameraViewToggle::Update() {
  if (Transform* shown = target.Get()) {
    shown->GetGameObject().SetActive(PlayerProgress::Instance().GetCameraView() != kInteriorView);
  }
}

}  // namespace vex
