#include "engine/physics/wheel/physics_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

float Finite(float value, float fallback) {
  return std::isfinite(value) ? value : fallback;
}

}  // namespace

void PhysicsWheel::SetMass(float mass) {
  mass_ = std::max(Finite(mass, mass_), 1e-4f);
}

void PhysicsWheel::SetRadius(float radius) {
  radius_ = std::max(Finite(radius, radius_), 1e-3f);
}

void PhysicsWheel::SetWheelDampingRate(float rate) {
  dampingRate_ = std::max(Finite(rate, dampingRate_), 0.f);
}

void PhysicsWheel::SetSuspensionDistance(float distance) {
  suspensionDistance_ = std::max(Finite(distance, suspensionDistance_), 0.f);
}

void PhysicsWheel::SetSuspensionSpring(const JointSpring& spring) {
  spring_.spring = std::max(Finite(spring.spring, spring_.spring), 0.f);
  spring_.damper = std::max(Finite(spring.damper, spring_.damper), 0.f);
  spring_.targetPosition =
      std::clamp(Finite(spring.targetPosition, spring_.targetPosition), 0.f, 1.f);
}

void PhysicsWheel::SetMotorTorque(float torque) {
  motorTorque_ = Finite(torque, 0.f);
}

void PhysicsWheel::SetBrakeTorque(float torque) {
  brakeTorque_ = std::max(Finite(torque, 0.f), 0.f);
}

void PhysicsWheel::SetSteerAngle(float degrees) {
  steerAngle_ = Finite(degrees, 0.f);
}

void PhysicsWheel::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
  substepThreshold_ = std::max(Finite(speedThreshold, substepThreshold_), 0.f);
  stepsBelow_ = std::clamp(stepsBelow, 1, 100);
  stepsAbove_ = std::clamp(stepsAbove, 1, 100);
}

Rigidbody* PhysicsWheel::GetAttachedRigidbody() const {
  return GetGameObject().GetComponentInParent<Rigidbody>();
}

Bounds PhysicsWheel::GetBounds() const {
  Vector3 position;
  Quaternion rotation;
  GetWorldPose(position, rotation);
  return Bounds(position, Vector3::One() * (2.f * radius_));
}

}  // namespace vex
