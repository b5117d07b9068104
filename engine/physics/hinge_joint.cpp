/*
 * Locks every axis of the Bullet constraint except angular x (index 3), which can have limits, a
 * spring and a motor. Setters store a value and call AxesChanged(); ConfigureAxes() converts the
 * stored degrees to radians.
 */
#include "engine/physics/hinge_joint.hpp"

#include <algorithm>

#include "engine/math/mathf.hpp"

namespace vex {
void HingeJoint::SetUseLimits(bool use) {
  useLimits_ = use;
  AxesChanged();
}
void HingeJoint::SetLimits(const JointLimits& limits) {
  limits_ = limits;
  AxesChanged();
}
void HingeJoint::SetUseSpring(bool use) {
  useSpring_ = use;
  AxesChanged();
}
void HingeJoint::SetSpring(const JointSpring& spring) {
  spring_ = spring;
  AxesChanged();
}
void HingeJoint::SetUseMotor(bool use) {
  useMotor_ = use;
  AxesChanged();
}
void HingeJoint::SetMotor(const JointMotor& motor) {
  motor_ = motor;
  AxesChanged();
}

float HingeJoint::GetAngle() const {
  Vector3 angles;
  // Reads 0 when no relative angles are available, the same as a hinge at rest at angle 0.
  return RelativeAngles(angles) ? angles.x * Mathf::Rad2Deg : 0.f;
}

void HingeJoint::ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float /*dt*/) {
  constraint.setLinearLowerLimit(btVector3(0, 0, 0));
  constraint.setLinearUpperLimit(btVector3(0, 0, 0));
  // Without limits the range is 1 to -1, which Bullet reads as free because the lower end is above
  // the upper.
  const float low = useLimits_ ? limits_.min * Mathf::Deg2Rad : 1.f;
  const float high = useLimits_ ? limits_.max * Mathf::Deg2Rad : -1.f;
  constraint.setAngularLowerLimit(btVector3(low, 0, 0));
  constraint.setAngularUpperLimit(btVector3(high, 0, 0));
  constraint.setBounce(3, std::clamp(limits_.bounciness, 0.f, 1.f));
  constraint.enableSpring(3, useSpring_);
  if (useSpring_) {
    constraint.setStiffness(3, spring_.spring);
    constraint.setDamping(3, spring_.damper);
    constraint.setEquilibriumPoint(3, spring_.targetPosition * Mathf::Deg2Rad);
  }
  // A freeSpin motor with no force is switched off, so the hinge coasts.
  constraint.enableMotor(3, useMotor_ && !(motor_.freeSpin && motor_.force <= 0.f));
  if (useMotor_) {
    constraint.setTargetVelocity(3, motor_.targetVelocity * Mathf::Deg2Rad);
    constraint.setMaxMotorForce(3, std::max(motor_.force, 0.f));
  }
}

}  // namespace vex
