/*
 * Sets the player's car on the ground when enabled and takes it out of play on game over. The car
 * controller and the rigidbody are looked up on the same object at first use and kept, so a
 * missing one is searched for again at the next call. A car without wheels, or without ground in
 * reach, stays where it is.
 */
#include "game/vehicle/core/player_car_monitor.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/raycasts.hpp"
#include "game/vehicle/lights/lights.hpp"

namespace vex {

Event<> PlayerCarMonitor::onNearMiss;

TORV_CarController* PlayerCarMonitor::Vehicle() {
  if (!vehicle) vehicle = GetGameObject().GetComponent<TORV_CarController>();
  return vehicle.Get();
}

Rigidbody* PlayerCarMonitor::Body() {
  if (!body) body = GetGameObject().GetComponent<Rigidbody>();
  return body.Get();
}

void PlayerCarMonitor::OnEnable() {
  PlaceOnGround();
  for (PhysicsWheel* wheel : GetGameObject().GetComponentsInChildren<PhysicsWheel>(true)) {
    wheel->SetForceAppPointDistance(kForcePointDistance);
  }
}

void PlayerCarMonitor::PlaceOnGround() {
  const PhysicsWheel* wheel = GetGameObject().GetComponentInChildren<PhysicsWheel>();
  if (!wheel) return;
  Transform& self = GetTransform();
  const Vector3 from = wheel->GetTransform().GetPosition();
  // The car's own body is not the ground.
  RaycastHit hit;
  if (!TORV_Raycasts::FirstHitOutside(from, Vector3::Down(), kGroundSearch,
                                      LayerMask::kDefaultRaycastLayers, self, hit)) {
    return;
  }
  Vector3 position = self.GetPosition();
  // Stacks the heights from the ground up. With ground at 0, wheel centre at 1.0, car origin at
  // 1.2, radius 0.35 and suspension travel 0.2, the origin goes to 0 + 0.2 + 0.35 + 0.1 = 0.65.
  position.y = hit.point.y + std::abs(position.y - from.y) + wheel->GetRadius() +
               0.5f * wheel->GetSuspensionDistance();
  self.SetPosition(position);
}

void PlayerCarMonitor::GameOver() {
  if (TORV_CarController* car = Vehicle()) {
    car->canControl = false;
    car->engineRunning = false;
    if (TORV_Lights* lights = car->Lights()) lights->indicatorsAll = true;
  }
  // The raised drag is what slows the coasting body, since no brake is applied here.
  if (Rigidbody* rigidbody = Body()) rigidbody->SetDrag(1.f);
}

void PlayerCarMonitor::Reset() {
  Rigidbody* rigidbody = Body();
  if (!rigidbody) return;
  rigidbody->SetMass(1350.f);
  rigidbody->SetDrag(0.01f);
  rigidbody->SetAngularDrag(0.5f);
  rigidbody->SetInterpolation(RigidbodyInterpolation::Interpolate);
  rigidbody->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
}

}  // namespace vex
