/*
 * Stores the settings of a six-axis joint, with the per-axis motions and drives kept in arrays
 * that the named accessors index. Setters that shape the constraint end in a call to
 * AxesChanged(), and ConfigureAxes() later reads the stored values back. The projection setters
 * skip that call, because Project() reads their fields directly each time it runs.
 */
#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/joint_types.hpp"

namespace vex {

// A joint whose six axes are each locked, limited or free. Linear axes share one distance
// limit (taken per axis); angular x has a low and a high limit, y and z one symmetric limit each.
// Drives pull toward target positions and rotations, and projection snaps this body back when
// the solver leaves it too far out of a locked joint.
class ConfigurableJoint final : public Joint {
 public:
  // Index 0 to 2 is linear x, y, z and 3 to 5 angular x, y, z. Bullet's constraint numbers its
  // axes the same way, and ConfigureAxis() relies on the match.
  ConfigurableJointMotion GetXMotion() const { return motion_[0]; }
  void SetXMotion(ConfigurableJointMotion motion) { SetMotion(0, motion); }
  ConfigurableJointMotion GetYMotion() const { return motion_[1]; }
  void SetYMotion(ConfigurableJointMotion motion) { SetMotion(1, motion); }
  ConfigurableJointMotion GetZMotion() const { return motion_[2]; }
  void SetZMotion(ConfigurableJointMotion motion) { SetMotion(2, motion); }
  ConfigurableJointMotion GetAngularXMotion() const { return motion_[3]; }
  void SetAngularXMotion(ConfigurableJointMotion motion) { SetMotion(3, motion); }
  ConfigurableJointMotion GetAngularYMotion() const { return motion_[4]; }
  void SetAngularYMotion(ConfigurableJointMotion motion) { SetMotion(4, motion); }
  ConfigurableJointMotion GetAngularZMotion() const { return motion_[5]; }
  void SetAngularZMotion(ConfigurableJointMotion motion) { SetMotion(5, motion); }

  const SoftJointLimit& GetLinearLimit() const { return linearLimit_; }
  // A negative distance is stored as 0. The range and its spring count only on linear axes set to
  // Limited.
  void SetLinearLimit(const SoftJointLimit& limit);
  const SoftJointLimitSpring& GetLinearLimitSpring() const { return linearLimitSpring_; }
  void SetLinearLimitSpring(const SoftJointLimitSpring& spring);
  const SoftJointLimit& GetLowAngularXLimit() const { return lowAngularXLimit_; }
  // In degrees, with the sign kept. A low limit above the high one leaves a Limited angular x
  // unrestricted, as Bullet reads such a pair as no limit.
  void SetLowAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& GetHighAngularXLimit() const { return highAngularXLimit_; }
  void SetHighAngularXLimit(const SoftJointLimit& limit);
  const SoftJointLimit& GetAngularYLimit() const { return angularYLimit_; }
  // In degrees; the sign is ignored, so 30 and -30 both allow 30 degrees each way.
  void SetAngularYLimit(const SoftJointLimit& limit);
  const SoftJointLimit& GetAngularZLimit() const { return angularZLimit_; }
  void SetAngularZLimit(const SoftJointLimit& limit);
  const SoftJointLimitSpring& GetAngularXLimitSpring() const { return angularXLimitSpring_; }
  void SetAngularXLimitSpring(const SoftJointLimitSpring& spring);
  const SoftJointLimitSpring& GetAngularYZLimitSpring() const { return angularYZLimitSpring_; }
  void SetAngularYZLimitSpring(const SoftJointLimitSpring& spring);

  const JointDrive& GetXDrive() const { return drive_[0]; }
  void SetXDrive(const JointDrive& drive) { SetDrive(0, drive); }
  const JointDrive& GetYDrive() const { return drive_[1]; }
  void SetYDrive(const JointDrive& drive) { SetDrive(1, drive); }
  const JointDrive& GetZDrive() const { return drive_[2]; }
  void SetZDrive(const JointDrive& drive) { SetDrive(2, drive); }
  const JointDrive& GetAngularXDrive() const { return drive_[3]; }
  void SetAngularXDrive(const JointDrive& drive) { SetDrive(3, drive); }
  // Drives the angular y and z axes together.
  const JointDrive& GetAngularYZDrive() const { return drive_[4]; }
  void SetAngularYZDrive(const JointDrive& drive);
  // Targets in the joint's frame: metres, a rotation, m/s and radians per second.
  const Vector3& GetTargetPosition() const { return targetPosition_; }
  // Targets work through the drive of the same axis: position and rotation pull through its
  // spring, while a target velocity needs a damper above 0.
  void SetTargetPosition(const Vector3& target);
  const Quaternion& GetTargetRotation() const { return targetRotation_; }
  // Normalized when stored, so the getter can return a different quaternion from the one passed
  // in.
  void SetTargetRotation(const Quaternion& target);
  const Vector3& GetTargetVelocity() const { return targetVelocity_; }
  void SetTargetVelocity(const Vector3& target);
  const Vector3& GetTargetAngularVelocity() const { return targetAngularVelocity_; }
  void SetTargetAngularVelocity(const Vector3& target);

  JointProjectionMode GetProjectionMode() const { return projectionMode_; }
  // Projection runs only in the PositionAndRotation mode.
  void SetProjectionMode(JointProjectionMode mode) { projectionMode_ = mode; }
  float GetProjectionDistance() const { return projectionDistance_; }
  // The gap tolerated before projection acts. With 0.1, a gap of 0.08 stays, while one of 0.15 is
  // closed completely.
  void SetProjectionDistance(float distance) { projectionDistance_ = distance; }
  float GetProjectionAngle() const { return projectionAngle_; }  // degrees
  void SetProjectionAngle(float degrees) { projectionAngle_ = degrees; }

 protected:
  // The step length dt is used only for soft limit springs, whose solver values are derived from
  // it.
  void ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float dt) override;
  void Project(Rigidbody& body) override;

 private:
  // The axis must be 0 to 5; it indexes motion_ unchecked.
  void SetMotion(int axis, ConfigurableJointMotion motion);
  // Here the axis must be 0 to 4, since angular y and z share the last slot.
  void SetDrive(int axis, const JointDrive& drive);
  void ConfigureAxis(btGeneric6DofSpring2Constraint& constraint, int axis, float low, float high,
                     const SoftJointLimit& limit, const SoftJointLimitSpring& spring,
                     const JointDrive& drive, float target, float targetVelocity, float dt) const;

  // All six axes start free, so the limits have no effect until a motion is set.
  ConfigurableJointMotion motion_[6] = {
      ConfigurableJointMotion::Free, ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
      ConfigurableJointMotion::Free, ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
  SoftJointLimit linearLimit_;
  SoftJointLimitSpring linearLimitSpring_;
  SoftJointLimit lowAngularXLimit_;
  SoftJointLimit highAngularXLimit_;
  SoftJointLimit angularYLimit_;
  SoftJointLimit angularZLimit_;
  // Serves both ends of the angular x range; the next one serves angular y and z alike.
  SoftJointLimitSpring angularXLimitSpring_;
  SoftJointLimitSpring angularYZLimitSpring_;
  JointDrive drive_[5];  // x, y, z, angular x, angular y and z
  Vector3 targetPosition_;
  Quaternion targetRotation_;
  Vector3 targetVelocity_;
  Vector3 targetAngularVelocity_;
  JointProjectionMode projectionMode_ = JointProjectionMode::None;
  float projectionDistance_ = 0.1f;
  // The shortest turn between two frames does not exceed 180 degrees, so with this default
  // rotation is in effect left alone until a smaller angle is set.
  float projectionAngle_ = 180.f;
};

}  // namespace vex
