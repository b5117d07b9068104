/*
 * Translates the joint's settings into limits, springs and motors on a Bullet six-axis constraint,
 * and moves the body back when a locked joint has drifted. The setters store a value first and
 * then call AxesChanged(); they do not write to the constraint themselves. ConfigureAxes() does
 * that, passing each axis in turn to ConfigureAxis(), with 0 to 2 for linear x, y, z and 3 to 5
 * for angular x, y, z. Project() works apart from that path and corrects the body's transform.
 */
#include "engine/physics/configurable_joint.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

// Bullet's motor needs a finite cap; this is beyond any force a scene asks for.
constexpr float kLargestMotorForce = 1e9f;

}  // namespace

void ConfigurableJoint::SetMotion(int axis, ConfigurableJointMotion motion) {
  motion_[axis] = motion;
  AxesChanged();
}

// Drive slots run from 0 to 4 only. Slot 4 serves both angular y and z, so slot and axis numbers
// part at axis 5.
void ConfigurableJoint::SetDrive(int axis, const JointDrive& drive) {
  drive_[axis] = drive;
  AxesChanged();
}

void ConfigurableJoint::SetAngularYZDrive(const JointDrive& drive) {
  SetDrive(4, drive);
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit) {
  linearLimit_ = limit;
  // A negative distance would put the lower limit above the upper one, which Bullet reads as no
  // limit: -2 would become 2 to -2. Clamped to 0, a Limited axis is held instead.
  linearLimit_.limit = std::max(limit.limit, 0.f);
  AxesChanged();
}
void ConfigurableJoint::SetLinearLimitSpring(const SoftJointLimitSpring& spring) {
  linearLimitSpring_ = spring;
  AxesChanged();
}
void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& limit) {
  lowAngularXLimit_ = limit;
  AxesChanged();
}
void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& limit) {
  highAngularXLimit_ = limit;
  AxesChanged();
}
void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& limit) {
  angularYLimit_ = limit;
  AxesChanged();
}
void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& limit) {
  angularZLimit_ = limit;
  AxesChanged();
}
void ConfigurableJoint::SetAngularXLimitSpring(const SoftJointLimitSpring& spring) {
  angularXLimitSpring_ = spring;
  AxesChanged();
}
void ConfigurableJoint::SetAngularYZLimitSpring(const SoftJointLimitSpring& spring) {
  angularYZLimitSpring_ = spring;
  AxesChanged();
}
void ConfigurableJoint::SetTargetPosition(const Vector3& target) {
  targetPosition_ = target;
  AxesChanged();
}
void ConfigurableJoint::SetTargetRotation(const Quaternion& target) {
  targetRotation_ = target.Normalized();
  AxesChanged();
}
void ConfigurableJoint::SetTargetVelocity(const Vector3& target) {
  targetVelocity_ = target;
  AxesChanged();
}
void ConfigurableJoint::SetTargetAngularVelocity(const Vector3& target) {
  targetAngularVelocity_ = target;
  AxesChanged();
}

// The low and high arguments matter only on a Limited axis, since the other motions overwrite
// them. For axes 3 to 5, low, high and target are in radians.
void ConfigurableJoint::ConfigureAxis(btGeneric6DofSpring2Constraint& constraint, int axis,
                                      float low, float high, const SoftJointLimit& limit,
                                      const SoftJointLimitSpring& spring, const JointDrive& drive,
                                      float target, float targetVelocity, float dt) const {
  switch (motion_[axis]) {
    case ConfigurableJointMotion::Locked:
      low = high = 0.f;
      break;
    case ConfigurableJointMotion::Limited:
      break;
    case ConfigurableJointMotion::Free:
      low = 1.f;  // Bullet reads a lower limit above the upper one as no limit
      high = -1.f;
      break;
  }
  if (axis < 3) {
    // Bullet sets three limits at once, so the current vectors are read, one component is replaced
    // and both are written back. Fresh vectors would wipe the limits of the other two axes.
    btVector3 lower = constraint.getTranslationalLimitMotor()->m_lowerLimit;
    btVector3 upper = constraint.getTranslationalLimitMotor()->m_upperLimit;
    lower[axis] = low;
    upper[axis] = high;
    constraint.setLinearLowerLimit(lower);
    constraint.setLinearUpperLimit(upper);
  } else {
    btVector3 lower;
    btVector3 upper;
    constraint.getAngularLowerLimit(lower);
    constraint.getAngularUpperLimit(upper);
    lower[axis - 3] = low;
    upper[axis - 3] = high;
    constraint.setAngularLowerLimit(lower);
    constraint.setAngularUpperLimit(upper);
  }
  constraint.setBounce(axis, std::clamp(limit.bounciness, 0.f, 1.f));
  if (motion_[axis] == ConfigurableJointMotion::Limited && spring.spring > 0.f) {
    // A soft stop: the usual error reduction and mixing for a spring and damper over one step.
    const float stiffness = dt * spring.spring;
    // With dt 0.02, spring 1000 and damper 20, stiffness is 20, so the error reduction is 20 / 40
    // = 0.5 and the mixing 1 / 40 = 0.025. Both depend on dt, so they fit one step length only.
    constraint.setParam(BT_CONSTRAINT_STOP_ERP, stiffness / (stiffness + spring.damper), axis);
    constraint.setParam(BT_CONSTRAINT_STOP_CFM, 1.f / (stiffness + spring.damper), axis);
  }
  // A damper alone also enables the spring; with stiffness 0 it resists motion without pulling
  // toward the target.
  const bool springDrive = drive.positionSpring > 0.f || drive.positionDamper > 0.f;
  constraint.enableSpring(axis, springDrive);
  if (springDrive) {
    constraint.setStiffness(axis, drive.positionSpring);
    constraint.setDamping(axis, drive.positionDamper);
    constraint.setEquilibriumPoint(axis, target);
  }
  const bool motor = targetVelocity != 0.f && drive.positionDamper > 0.f;
  constraint.enableMotor(axis, motor);
  if (motor) {
    constraint.setTargetVelocity(axis, targetVelocity);
    constraint.setMaxMotorForce(axis, std::min(drive.maximumForce, kLargestMotorForce));
  }
}

void ConfigurableJoint::ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float dt) {
  const float distance = linearLimit_.limit;
  const SoftJointLimit& lowX = lowAngularXLimit_;
  for (int axis = 0; axis < 3; ++axis) {
    ConfigureAxis(constraint, axis, -distance, distance, linearLimit_, linearLimitSpring_,
                  drive_[axis], targetPosition_[axis], targetVelocity_[axis], dt);
  }
  const Vector3 targetAngles = FromBullet([&] {
    btVector3 angles;
    // getEulerZYX fills yaw (z), pitch (y) and roll (x) in that order, hence the reversed indices.
    // The angles are in radians, as ConfigureAxis() expects.
    btMatrix3x3(ToBullet(targetRotation_)).getEulerZYX(angles[2], angles[1], angles[0]);
    return angles;
  }());
  // The x range may be lopsided, so the signs are kept: -20 and 45 degrees give about -0.35 to
  // 0.79 radians. Bounciness for both ends comes from the low limit.
  ConfigureAxis(constraint, 3, lowX.limit * Mathf::Deg2Rad,
                highAngularXLimit_.limit * Mathf::Deg2Rad, lowX, angularXLimitSpring_, drive_[3],
                targetAngles.x, targetAngularVelocity_.x, dt);
  // The sign of a symmetric limit is dropped: -30 and 30 degrees both give about -0.52 to 0.52
  // radians.
  const float y = std::abs(angularYLimit_.limit) * Mathf::Deg2Rad;
  ConfigureAxis(constraint, 4, -y, y, angularYLimit_, angularYZLimitSpring_, drive_[4],
                targetAngles.y, targetAngularVelocity_.y, dt);
  const float z = std::abs(angularZLimit_.limit) * Mathf::Deg2Rad;
  ConfigureAxis(constraint, 5, -z, z, angularZLimit_, angularYZLimitSpring_, drive_[4],
                targetAngles.z, targetAngularVelocity_.z, dt);
}

// Position is corrected only if all three linear axes are locked, rotation only if all three
// angular ones are. Past the tolerance the whole error is removed, not just the excess.
void ConfigurableJoint::Project(Rigidbody& body) {
  if (projectionMode_ != JointProjectionMode::PositionAndRotation) return;
  btGeneric6DofSpring2Constraint* constraint = Constraint();
  if (!constraint) return;
  const bool linearLocked = motion_[0] == ConfigurableJointMotion::Locked &&
                            motion_[1] == ConfigurableJointMotion::Locked &&
                            motion_[2] == ConfigurableJointMotion::Locked;
  const bool angularLocked = motion_[3] == ConfigurableJointMotion::Locked &&
                             motion_[4] == ConfigurableJointMotion::Locked &&
                             motion_[5] == ConfigurableJointMotion::Locked;
  if (!linearLocked && !angularLocked) return;
  // Recomputes both joint frames from the bodies' current poses; otherwise they would date from
  // Bullet's last calculation.
  constraint->calculateTransforms();
  const btTransform& frameA = constraint->getCalculatedTransformA();
  const btTransform& frameB = constraint->getCalculatedTransformB();
  Transform& transform = body.GetTransform();
  Quaternion rotation = transform.GetRotation();
  Vector3 position = transform.GetPosition();
  bool moved = false;
  if (angularLocked) {
    // Turn this body so that its joint frame lines up with the connected one again.
    const btQuaternion error = frameB.getRotation() * frameA.getRotation().inverse();
    const float angle = error.getAngleShortestPath() * Mathf::Rad2Deg;
    if (angle > projectionAngle_) {
      const Quaternion turn = FromBullet(error);
      // Turning about the joint's own origin leaves that point in place, so the gap measured below
      // from the unturned frames still holds. With the pivot at (1, 0, 0), a half turn about z
      // takes position (2, 0, 0) to (0, 0, 0).
      const Vector3 pivot = FromBullet(frameA.getOrigin());
      rotation = turn * rotation;
      position = pivot + turn * (position - pivot);
      moved = true;
    }
  }
  if (linearLocked) {
    const Vector3 gap = FromBullet(frameB.getOrigin() - frameA.getOrigin());
    if (gap.Magnitude() > projectionDistance_) {
      position += gap;
      moved = true;
    }
  }
  if (moved) transform.SetPositionAndRotation(position, rotation);
}

}  // namespace vex
