#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/wheel/wheel_hit.hpp"
#include "engine/physics/wheel/wheel_settings.hpp"

namespace vex {

class Rigidbody;

// The engine's wheel as vehicle code sees it: settings, drive inputs and what the wheel reports.
// WheelCollider simulates it on the physics world; ScriptedWheel plays back fixed values so that
// vehicle components can be tested without a solver. Torques and steering hold until overwritten.
class PhysicsWheel : public Behaviour {
 public:
  // The whole set at once; each value the wheel cannot run with is replaced (see
  // WheelSettings::Checked) and logged.
  const WheelSettings& GetSettings() const { return settings_; }
  void SetSettings(const WheelSettings& settings);

  // One setting at a time, checked the same way.
  float GetMass() const { return settings_.mass; }
  void SetMass(float mass);
  float GetRadius() const { return settings_.radius; }
  void SetRadius(float radius);
  float GetWheelDampingRate() const { return settings_.dampingRate; }
  void SetWheelDampingRate(float rate);
  float GetSuspensionDistance() const { return settings_.suspensionDistance; }
  void SetSuspensionDistance(float distance);
  float GetForceAppPointDistance() const { return settings_.forceAppPointDistance; }
  void SetForceAppPointDistance(float distance);
  const Vector3& GetCenter() const { return settings_.center; }
  void SetCenter(const Vector3& center);
  const JointSpring& GetSuspensionSpring() const { return settings_.suspensionSpring; }
  void SetSuspensionSpring(const JointSpring& spring);
  const WheelFrictionCurve& GetForwardFriction() const { return settings_.forwardFriction; }
  void SetForwardFriction(const WheelFrictionCurve& curve);
  const WheelFrictionCurve& GetSidewaysFriction() const { return settings_.sidewaysFriction; }
  void SetSidewaysFriction(const WheelFrictionCurve& curve);
  // Below `speedThreshold` (m/s) the wheel solves its contact in `stepsBelow` sub-steps of the
  // physics step, above it in `stepsAbove`.
  virtual void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

  // Drive inputs, held until overwritten. A value that is not a number counts as 0.
  float GetMotorTorque() const { return motorTorque_; }  // N·m
  virtual void SetMotorTorque(float torque);
  // N·m; stops the spin, never reverses it; negative values are taken as 0.
  float GetBrakeTorque() const { return brakeTorque_; }
  virtual void SetBrakeTorque(float torque);
  // Degrees about the object's up axis; positive turns right.
  float GetSteerAngle() const { return steerAngle_; }
  virtual void SetSteerAngle(float degrees);

  // Spin in revolutions per minute, positive rolling forward.
  virtual float GetRpm() const = 0;
  virtual bool IsGrounded() const = 0;
  // The share of the body's mass this wheel carries, kg.
  virtual float GetSprungMass() const = 0;
  // The last step's contact; false (and `hit` untouched) when the wheel is in the air or off.
  virtual bool GetGroundHit(WheelHit& hit) const = 0;
  // The same contact where the wheel keeps it, for code that reads it every step without a copy
  // (its collider handle would be copied too); nullptr when GetGroundHit gives false. It holds
  // until the wheel's next step.
  virtual const WheelHit* GroundHit() const = 0;
  // Centre of the wheel at its current compression, and its rotation with steer and spin.
  virtual void GetWorldPose(Vector3& position, Quaternion& rotation) const = 0;
  // The centre alone, for callers that turn the wheel themselves.
  virtual Vector3 GetWorldPosition() const {
    Vector3 position;
    Quaternion rotation;
    GetWorldPose(position, rotation);
    return position;
  }
  // The centre in the wheel object's own frame, for callers that place a model next to the
  // wheel without going through world space.
  virtual Vector3 GetPositionInOwnFrame() const;
  // The body the wheel acts on: the nearest rigid body on its object or above it.
  Rigidbody* GetAttachedRigidbody() const;
  // World box around the wheel at its current pose.
  Bounds GetBounds() const;

 private:
  const char* WheelName() const;

  WheelSettings settings_;
  float motorTorque_ = 0.f;
  float brakeTorque_ = 0.f;
  float steerAngle_ = 0.f;
};

}  // namespace vex
