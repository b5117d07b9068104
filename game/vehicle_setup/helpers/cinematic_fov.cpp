/*
 * Finds the cinematic camera among its parents on waking, then copies its own field of view to it
 * every frame; without a camera it does nothing.
 */
#include "game/vehicle_setup/helpers/cinematic_fov.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/camera/cinematic_camera.hpp"

namespace vex {

void TORV_CinematicFov::Awake() {
  cinematicCamera = GetGameObject().GetComponentInParent<TORV_CinematicCamera>(true);
}

void TORV_CinematicFov::Update() {
  if (TORV_CinematicCamera* camera = cinematicCamera.Get()) camera->fieldOfView = fieldOfView;
}

}  // namespace vex
