/*
 * Holds the settings and drive inputs shared by all wheels and derives position and bounds from
 * the pose a subclass reports. Most single-value setters copy the current set, change their part
 * and go through SetSettings, so one check covers them all. The friction setters write their curve
 * directly, and torques and steering are cleaned on entry.
 */
#include "engine/physics/wheel/physics_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

// Infinity becomes 0 as well as NaN, so neither reaches the stored drive inputs.
float FiniteOrZero(float value) {
  return std::isfinite(value) ? value : 0.f;
}

}  // namespace

// Names the wheel for the settings checks, which can run before the wheel is attached to an
// object; the name is then empty.
const char* PhysicsWheel::WheelName() const {
  return IsAttached() ? GetGameObject().GetName().c_str() : "";
}

void PhysicsWheel::SetSettings(const WheelSettings& settings) {
  // The current set is passed along with the new one, and the result replaces it whole.
  settings_ = WheelSettings::Checked(settings, settings_, WheelName());
}

void PhysicsWheel::SetMass(float mass) {
  WheelSettings settings = settings_;
  settings.mass = mass;
  SetSettings(settings);
}

void PhysicsWheel::SetRadius(float radius) {
  WheelSettings settings = settings_;
  settings.radius = radius;
  SetSettings(settings);
}

void PhysicsWheel::SetWheelDampingRate(float rate) {
  WheelSettings settings = settings_;
  settings.dampingRate = rate;
  SetSettings(settings);
}

void PhysicsWheel::SetSuspensionDistance(float distance) {
  WheelSettings settings = settings_;
  settings.suspensionDistance = distance;
  SetSettings(settings);
}

void PhysicsWheel::SetForceAppPointDistance(float distance) {
  WheelSettings settings = settings_;
  settings.forceAppPointDistance = distance;
  SetSettings(settings);
}

void PhysicsWheel::SetCenter(const Vector3& center) {
  WheelSettings settings = settings_;
  settings.center = center;
  SetSettings(settings);
}

void PhysicsWheel::SetSuspensionSpring(const JointSpring& spring) {
  WheelSettings settings = settings_;
  settings.suspensionSpring = spring;
  SetSettings(settings);
}

// Grip is reshaped every physics step by vehicle code: only the curve itself is checked, since
// the rest of the set was checked when it was set.
void PhysicsWheel::SetForwardFriction(const WheelFrictionCurve& curve) {
  settings_.forwardFriction =
      curve.IsUsable()
          ? curve
          : WheelSettings::CheckedCurve(curve, settings_.forwardFriction, "forward", WheelName());
}

void PhysicsWheel::SetSidewaysFriction(const WheelFrictionCurve& curve) {
  settings_.sidewaysFriction =
      curve.IsUsable()
          ? curve
          : WheelSettings::CheckedCurve(curve, settings_.sidewaysFriction, "sideways", WheelName());
}

// All three values change in one copy, so they are checked together and never against a
// half-updated set.
void PhysicsWheel::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
  WheelSettings settings = settings_;
  settings.substepThreshold = speedThreshold;
  settings.stepsBelow = stepsBelow;
  settings.stepsAbove = stepsAbove;
  SetSettings(settings);
}

void PhysicsWheel::SetMotorTorque(float torque) {
  motorTorque_ = FiniteOrZero(torque);
}

void PhysicsWheel::SetBrakeTorque(float torque) {
  // The order matters: std::max with NaN as its first argument would return the NaN. Here both NaN
  // and -50 end as 0.
  brakeTorque_ = std::max(FiniteOrZero(torque), 0.f);
}

void PhysicsWheel::SetSteerAngle(float degrees) {
  steerAngle_ = FiniteOrZero(degrees);
}

Vector3 PhysicsWheel::GetPositionInOwnFrame() const {
  return GetTransform().InverseTransformPoint(GetWorldPosition());
}

Rigidbody* PhysicsWheel::GetAttachedRigidbody() const {
  return GetGameObject().GetComponentInParent<Rigidbody>();
}

Bounds PhysicsWheel::GetBounds() const {
  Vector3 position;
  Quaternion rotation;
  GetWorldPose(position, rotation);
  // The box has the same extent on every axis, so the rotation is not needed: a radius of 0.35
  // gives edges of 0.7.
  return Bounds(position, Vector3::One() * (2.f * settings_.radius));
}

}  // namespace vex
