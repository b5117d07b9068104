#pragma once

#include "engine/physics/joint.hpp"
#include "engine/physics/joint_spring.hpp"
#include "engine/physics/joint_types.hpp"

namespace vex {

// Turns this body about the joint's axis only: optionally within limits, pulled by a spring
// toward a target angle (degrees), or spun by a motor.
class HingeJoint final : public Joint {
 public:
  bool GetUseLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  const JointLimits& GetLimits() const { return limits_; }
  void SetLimits(const JointLimits& limits);
  bool GetUseSpring() const { return useSpring_; }
  void SetUseSpring(bool use);
  const JointSpring& GetSpring() const { return spring_; }
  void SetSpring(const JointSpring& spring);
  bool GetUseMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  const JointMotor& GetMotor() const { return motor_; }
  void SetMotor(const JointMotor& motor);
  // Current angle about the axis from the rest pose, degrees.
  float GetAngle() const;

 protected:
  void ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float dt) override;

 private:
  bool useLimits_ = false;
  JointLimits limits_;
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;
};

}  // namespace vex
