/*
 * Copies the main camera's rotation at each update; without a main camera the element keeps its
 * last rotation.
 */
#include "game/vehicle_setup/ui/ui_face_camera.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace vex {

void TORV_UI_FaceCamera::Update() {
  if (Camera* camera = Camera::Main()) {
    GetTransform().SetRotation(camera->GetTransform().GetRotation());
  }
}

}  // namespace vex
