#include "game/vehicle/camera/fixed_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/raycasts.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

// The placement ray turns at most this far off the car's heading, degrees.
constexpr float kSpread = 15.f;
// A camera placed on the scenery steps this far toward the car.
constexpr float kStepIn = 3.f;
// Without scenery ahead the camera goes up by a height in this range, metres.
constexpr float kLowest = 2.5f;
constexpr float kHighest = 7.5f;

}  // namespace

TORV_Camera* FollowingVehicleCamera(TORV_CarController*& vehicle) {
  vehicle = nullptr;
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  TORV_Camera* camera = manager ? manager->vehicleCamera.Get() : nullptr;
  if (camera) vehicle = camera->target.playerVehicle.Get();
  return vehicle ? camera : nullptr;
}

void TORV_FixedCamera::LateUpdate() {
  if (!active) return;
  TORV_CarController* vehicle = nullptr;
  TORV_Camera* camera = FollowingVehicleCamera(vehicle);
  if (!camera) return;
  Transform& self = GetTransform();
  const Transform& car = vehicle->GetTransform();
  currentDistance = Vector3::Distance(self.GetPosition(), car.GetPosition());
  const float nearFov = currentDistance > repositionDistance / 10.f ? maxFov : 70.f;
  camera->targetFov =
      nearFov + (minFov - nearFov) * Mathf::Clamp01(1.5f * currentDistance / repositionDistance);
  const float speed = std::abs(vehicle->speed);
  lookPoint = car.GetPosition() + car.Forward() * (speed * 0.05f);
  // The camera drifts back along the road, as a camera operator walking with the car would.
  self.Translate(-car.Forward() * (speed / 50.f * Time::DeltaTime()), Transform::Space::Self);
  self.LookAt(lookPoint);
  if (currentDistance > repositionDistance) Reposition();
}

void TORV_FixedCamera::Reposition() {
  if (!active) return;
  TORV_CarController* vehicle = nullptr;
  if (!FollowingVehicleCamera(vehicle)) return;
  const Transform& car = vehicle->GetTransform();
  const Vector3 direction =
      Quaternion::AngleAxis(Random::Range(-kSpread, kSpread), car.Up()) * car.Forward();
  Transform& self = GetTransform();
  RaycastHit hit;
  if (TORV_Raycasts::FirstHitOutside(car.GetPosition(), direction, repositionDistance,
                                     LayerMask::kEverything, car, hit)) {
    self.SetPosition(hit.point);
    self.LookAt(car.GetPosition());
    self.Translate(Vector3::Forward() * kStepIn, Transform::Space::Self);
    return;
  }
  self.SetPosition(car.GetPosition() + Vector3::Up() * Random::Range(kLowest, kHighest) +
                   direction * (repositionDistance * 0.9f));
}

}  // namespace vex
