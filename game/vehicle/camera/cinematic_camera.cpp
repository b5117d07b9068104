/*
 * Places the rig each frame from the followed car's pose, and leaves it alone while no vehicle is
 * followed. The rotation is blended first, because the position is then derived from the new
 * forward axis. The pivot is made on first request, so Start and other callers share one.
 */
#include "game/vehicle/camera/cinematic_camera.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/camera/fixed_camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {

Transform& TORV_CinematicCamera::Pivot() {
  if (!cinematicPivot) {
    Transform& made =
        GameObject::Create(Texts::Get(VehicleTexts::kCameraPivotName), &GetTransform())
            ->GetTransform();
    made.SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    cinematicPivot = &made;
  }
  return *cinematicPivot;
}

void TORV_CinematicCamera::Start() {
  Pivot();
}

void TORV_CinematicCamera::Update() {
  TORV_CarController* vehicle = nullptr;
  if (!FollowingVehicleCamera(vehicle)) return;
  Transform& rig = GetTransform();
  const Transform& car = vehicle->GetTransform();
  const Vector3 own = rig.GetEulerAngles();
  // A car yaw of 30 gives 210, so the rig looks back at the car's front; its own pitch and roll
  // stay.
  const Quaternion facing = Quaternion::Euler(own.x, car.GetEulerAngles().y + 180.f, own.z);
  rig.SetRotation(Quaternion::Slerp(rig.GetRotation(), facing, 3.f * Time::DeltaTime()));
  rigPosition = car.GetPosition() - rig.Forward() * kDistance;
  rig.SetPosition(rigPosition);
}

}  // namespace vex
