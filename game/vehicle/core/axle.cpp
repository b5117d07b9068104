/*
 * Turns the driver's pedals and steering into what an axle's two wheels receive. Update copies the
 * inputs from the controller each frame; FixedUpdate then moves the steer angle, works out the
 * brake torques, applies the anti-roll forces to the body and hands torques and angles to the
 * wheels. Motor torque comes from outside through SetMotorTorque and is only scaled here. The role
 * flags decide which of these outputs reach the wheels.
 */
#include "game/vehicle/core/axle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_axes.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/axles.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"

namespace vex {
namespace {

// Where a wheel's object stands and which way is up for it, read once for its travel and its
// share of the anti-roll force.
struct WheelFrame {
  explicit WheelFrame(const TORV_WheelCollider& wheel)
      : position(wheel.GetTransform().GetPosition()), up(FrameAxes(wheel.GetTransform()).up) {}
  Vector3 position;
  Vector3 up;
};

// How far a wheel's suspension is extended: 0 fully compressed, 1 in the air.
float Travel(TORV_WheelCollider& wheel, const WheelFrame& frame) {
  // A wheel in the air counts as fully extended, so the bar works against the side that lifts.
  if (!wheel.isGrounded) return 1.f;
  PhysicsWheel* physics = wheel.GetPhysicsWheel();
  // The hit's height in the wheel's own (unscaled) frame.
  const float y = Vector3::Dot(wheel.wheelHit.point - frame.position, frame.up);
  const float distance = physics->GetSuspensionDistance();
  // Guards the division below: a suspension without travel counts as compressed.
  if (distance <= 0.f) return 0.f;
  // With the contact 0.5 m below the wheel's origin, a radius of 0.35 and a suspension distance of
  // 0.3, the result is 0.15 / 0.3 = 0.5.
  return (-y - physics->GetRadius()) / distance;
}

bool TouchesSomething(TORV_WheelCollider& wheel) {
  // A contact point within 0.00001 m of the world origin is taken as no contact, as an unfilled
  // hit would have a zero point.
  return wheel.IsPhysicsWheelEnabled() && wheel.wheelHit.GetCollider() &&
         wheel.wheelHit.point.SqrMagnitude() >= 1e-10f;
}

}  // namespace

bool TORV_Axle::RegisterInto(TORV_MainComponent& car) {
  TORV_Axles* container = car.Axles();
  if (!container) return false;
  TORV_AxleList& list = container->AxleList();
  const Ref<TORV_Axle> self(this);
  // AxleList may just have filled itself with this very axle, so the check keeps it from being
  // listed twice.
  if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
  return true;
}

void TORV_Axle::ResetState() {
  throttle = brake = steer = handbrake = steerAngle = 0.f;
  sidewaysGripMultiplier = 1.f;
  leftMotorTorque = rightMotorTorque = brakeTorque = handbrakeTorque = 0.f;
}

void TORV_Axle::Update() {
  // Without a controller the last inputs stay in force.
  if (const TORV_CarController* car = carController.Get()) {
    throttle = car->driverThrottle;
    brake = car->driverBrake;
    steer = car->driverSteer;
    handbrake = car->driverHandbrake;
  }
  TORV_WheelCollider* left = leftWheelCollider.Get();
  TORV_WheelCollider* right = rightWheelCollider.Get();
  if (left && right) {
    isGrounded = (left->IsPhysicsWheelEnabled() && left->GetPhysicsWheel()->IsGrounded()) ||
                 (right->IsPhysicsWheelEnabled() && right->GetPhysicsWheel()->IsGrounded());
  }
}

void TORV_Axle::FixedUpdate() {
  TORV_WheelCollider* left = leftWheelCollider.Get();
  TORV_WheelCollider* right = rightWheelCollider.Get();
  for (TORV_WheelCollider* wheel : {left, right}) {
    // Keeps each wheel's back reference on this axle, even if the wheels were exchanged while
    // running.
    if (wheel && wheel->connectedAxle.Get() != this) wheel->connectedAxle = this;
  }
  const float target = steer * maxSteerAngle;
  // At a 0.02 s physics step and a steerSpeed of 1 this is 3 degrees, so going from straight to a
  // 40 degree lock takes 14 steps.
  const float step = Time::FixedDeltaTime() * steerSpeed * kSteerRate;
  // Snapping to the target within one step prevents overshoot and jitter around it.
  if (std::abs(target - steerAngle) <= step) {
    steerAngle = target;
  } else {
    steerAngle += target > steerAngle ? step : -step;
  }
  brakeTorque = brake * maxBrakeTorque;
  handbrakeTorque = maxBrakeTorque * handbrake;
  AntiRoll(left, right);
  ApplyToWheels(left, right);
}

void TORV_Axle::AntiRoll(TORV_WheelCollider* left, TORV_WheelCollider* right) {
  // The bar couples two wheels, so it needs both of them in contact with something.
  if (!left || !right || !TouchesSomething(*left) || !TouchesSomething(*right)) return;
  const WheelFrame leftFrame(*left);
  const WheelFrame rightFrame(*right);
  const float leftTravel = Travel(*left, leftFrame);
  const float rightTravel = Travel(*right, rightFrame);
  // Travels of 0.8 left and 0.5 right at the default 500 give 150: the extended left side is
  // pushed down and the compressed right side up by that much, which counters the roll.
  const float force = (leftTravel - rightTravel) * antirollForce;
  TORV_CarController* car = carController.Get();
  Rigidbody* body = car ? car->RigidBody() : nullptr;
  // A force that is not finite must not reach the body, since it would spoil its velocity and
  // position.
  if (!body || !std::isfinite(force)) return;
  if (left->isGrounded && right->isGrounded && leftFrame.up == rightFrame.up) {
    // Equal and opposite pushes along one axis (wheels upright on a rigid body).
    body->AddForcePair(rightFrame.up * force, leftFrame.position, rightFrame.position);
    return;
  }
  // Otherwise each grounded wheel gets its own push along its own up axis, and one in the air gets
  // none.
  if (left->isGrounded) body->AddForceAtPosition(leftFrame.up * -force, leftFrame.position);
  if (right->isGrounded) body->AddForceAtPosition(rightFrame.up * force, rightFrame.position);
}

bool TORV_Axle::ParkHold() {
  TORV_CarController* car = carController.Get();
  const TORV_Gearbox* box = car ? car->Gearbox() : nullptr;
  return box && box->transmissionType == TransmissionType::Automatic_DNRP &&
         box->automaticGearSelector == GearSelector::P;
}

void TORV_Axle::ApplyToWheels(TORV_WheelCollider* leftWheel, TORV_WheelCollider* rightWheel) {
  // The differential's torques stay as it wrote them: the multiplier applies to what the wheels
  // get in this step only, whatever order the two run in.
  const float left = leftMotorTorque * powerMultiplier;
  const float right = rightMotorTorque * powerMultiplier;
  float brakeApplied = brakeTorque * brakeMultiplier;
  float handbrakeApplied = handbrakeTorque * handbrakeMultiplier;
  if (isPower) {
    if (leftWheel) leftWheel->AddMotorTorque(left);
    if (rightWheel) rightWheel->AddMotorTorque(right);
  }
  if (isSteer) {
    if (leftWheel) leftWheel->ApplySteering(steerMultiplier * steerAngle);
    if (rightWheel) rightWheel->ApplySteering(steerMultiplier * steerAngle);
  }
  if (isBrake) {
    // Park replaces the pedal's torque with the full maximum, so the multiplier does not weaken
    // the hold.
    if (ParkHold()) brakeApplied = maxBrakeTorque;
    // The torque is for the whole axle and is split evenly: 3500 gives 1750 per wheel. Motor
    // torque above is already given per side.
    if (leftWheel) leftWheel->AddBrakeTorque(brakeApplied * 0.5f);
    if (rightWheel) rightWheel->AddBrakeTorque(brakeApplied * 0.5f);
  }
  if (isHandbrake && handbrake >= kHandbrakeThreshold) {
    if (ParkHold()) handbrakeApplied = maxBrakeTorque;
    if (leftWheel) leftWheel->AddHandbrakeTorque(handbrakeApplied * 0.5f);
    if (rightWheel) rightWheel->AddHandbrakeTorque(handbrakeApplied * 0.5f);
  }
}

}  // namespace vex
