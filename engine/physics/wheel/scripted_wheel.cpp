/*
 * Plays back the scripted contact and pose, and logs each drive input after the base class has
 * stored it.
 */
#include "engine/physics/wheel/scripted_wheel.hpp"

namespace vex {

bool ScriptedWheel::GetGroundHit(WheelHit& out) const {
  if (!IsGrounded()) return false;
  out = hit;
  return true;
}

void ScriptedWheel::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  position = posePosition;
  rotation = poseRotation;
}

void ScriptedWheel::SetMotorTorque(float torque) {
  PhysicsWheel::SetMotorTorque(torque);
  motorTorques.push_back(GetMotorTorque());
}

void ScriptedWheel::SetBrakeTorque(float torque) {
  PhysicsWheel::SetBrakeTorque(torque);
  // Reading the value back records what the wheel holds, not what was passed: -5 is logged as 0.
  brakeTorques.push_back(GetBrakeTorque());
}

void ScriptedWheel::SetSteerAngle(float degrees) {
  PhysicsWheel::SetSteerAngle(degrees);
  steerAngles.push_back(GetSteerAngle());
}

}  // namespace vex
