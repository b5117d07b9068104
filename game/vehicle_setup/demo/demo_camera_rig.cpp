/*
 * Creates three separate objects: a rig carrying TORV_Camera with the view as its child, one
 * roadside camera and one cinematic camera. Nothing here links the three, and the caller gets back
 * the TORV_Camera alone. Every call makes a new set, so a scene calls it once.
 */
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/camera/cinematic_camera.hpp"
#include "game/vehicle/camera/fixed_camera.hpp"

namespace vex {

TORV_Camera& TORV_DemoCameraRig::Build() {
  GameObject* rig =
      GameObject::Create("TORV Camera", Vector3{0.f, 3.f, -8.f}, Quaternion::Identity());
  GameObject* view = GameObject::Create("Main Camera", &rig->GetTransform());
  view->SetTag(Camera::kMainCameraTag);
  view->AddComponent<Camera>();
  auto* vehicleCamera = rig->AddComponent<TORV_Camera>();
  vehicleCamera->enableTopMode = true;
  // Beside the road ahead of the start, until the car passes it.
  GameObject::Create("TORV Fixed Camera", Vector3{7.f, 2.5f, 30.f}, Quaternion::Identity())
      ->AddComponent<TORV_FixedCamera>();
  GameObject::Create("TORV Cinematic Camera")->AddComponent<TORV_CinematicCamera>();
  return *vehicleCamera;
}

}  // namespace vex
