#pragma once

#include <vector>

#include "engine/physics/wheel/physics_wheel.hpp"

namespace vex {

// A wheel that reports what a test scripts (rpm, contact, pose, sprung mass) and records every
// torque and steer angle handed to it, for testing vehicle code without a physics world.
class ScriptedWheel final : public PhysicsWheel {
 public:
  float GetRpm() const override { return rpm; }
  bool IsGrounded() const override { return IsActiveAndEnabled() && grounded; }
  float GetSprungMass() const override { return sprungMass; }
  bool GetGroundHit(WheelHit& out) const override;
  const WheelHit* GroundHit() const override { return IsGrounded() ? &hit : nullptr; }
  void GetWorldPose(Vector3& position, Quaternion& rotation) const override;
  void SetMotorTorque(float torque) override;
  void SetBrakeTorque(float torque) override;
  void SetSteerAngle(float degrees) override;

  // What the wheel reports.
  float rpm = 0.f;
  bool grounded = false;
  float sprungMass = 0.f;
  WheelHit hit;
  Vector3 posePosition;
  Quaternion poseRotation;

  // Every value handed in, in order.
  std::vector<float> motorTorques;
  std::vector<float> brakeTorques;
  std::vector<float> steerAngles;
};

}  // namespace vex
