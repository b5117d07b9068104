/*
 * Turns the car's steering, speed, shifting and collisions into animator parameters once per
 * frame. Collisions only set a timer, which Update lets run down and compares with a threshold, so
 * brief events stay visible for several frames.
 */
#include "game/vehicle_setup/helpers/driver_animator.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {

void TORV_DriverAnimator::Start() {
  if (!animator) animator = GetGameObject().GetComponentInChildren<Animator>(true);
  vehicle = GetGameObject().GetComponent<TORV_CarController>();
}

void TORV_DriverAnimator::OnCollisionEnter(const Collision& collision) {
  // The timer drops by 5 per second and counts while above 0.5, so a knock shows for about 0.1 s.
  if (collision.GetRelativeVelocity().Magnitude() >= kImpactSpeed) impactTimer = 1.f;
}

void TORV_DriverAnimator::Update() {
  TORV_CarController* car = vehicle.Get();
  if (!car) return;
  const float dt = Time::DeltaTime();
  // Closes a share of the gap each frame, 10% at 0.02 s; the clamp stops a long frame from
  // overshooting.
  steer += (car->appliedSteer - steer) * std::clamp(dt * 5.f, 0.f, 1.f);
  if (Rigidbody* body = car->RigidBody()) {
    localSpeed = car->GetTransform().InverseTransformDirection(body->GetVelocity()).z;
  }
  impactTimer = std::clamp(impactTimer - dt * 5.f, 0.f, 1.f);
  // Two thresholds prevent flicker: between -2 and -1 the previous answer stands.
  if (localSpeed <= -2.f) reversing = true;
  if (localSpeed > -1.f) reversing = false;
  shiftTimer = car->shiftingNow ? 1.f : std::clamp(shiftTimer - dt * 5.f, 0.f, 1.f);
  Animator* driver = animator.Get();
  if (!driver) return;
  driver->SetBool(reverseParameter, reversing);
  driver->SetBool(impactParameter, impactTimer > 0.5f);
  driver->SetBool(shiftParameter, shiftTimer > 0.5f);
  driver->SetFloat(steerParameter, steer);
}

}  // namespace vex
