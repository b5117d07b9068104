#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/joint_spring.hpp"
#include "engine/physics/wheel/wheel_friction_curve.hpp"
#include "engine/physics/wheel/wheel_hit.hpp"

namespace vex {

class Rigidbody;

// The engine's wheel as vehicle code sees it: settings, drive inputs and what the wheel reports.
// WheelCollider simulates it on the physics world; ScriptedWheel plays back fixed values so that
// vehicle components can be tested without a solver. Torques and steering hold until overwritten.
class PhysicsWheel : public Behaviour {
 public:
  float GetMass() const { return mass_; }
  void SetMass(float mass);
  float GetRadius() const { return radius_; }
  void SetRadius(float radius);
  // Torque (N·m per rad/s) that slows a freely spinning wheel.
  float GetWheelDampingRate() const { return dampingRate_; }
  void SetWheelDampingRate(float rate);
  // Travel of the suspension, m, from the object's position down along its down direction.
  float GetSuspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float distance);
  // Height above the contact point where the tyre forces act on the body.
  float GetForceAppPointDistance() const { return forceAppPointDistance_; }
  void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
  // Offset of the suspension's top in the object's local space.
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  // Spring rate, damper and the rest position as a share of the travel (0 extended, 1 compressed):
  // at the target the spring carries the sprung weight, and its rate acts from there.
  const JointSpring& GetSuspensionSpring() const { return spring_; }
  void SetSuspensionSpring(const JointSpring& spring);
  const WheelFrictionCurve& GetForwardFriction() const { return forwardFriction_; }
  void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
  const WheelFrictionCurve& GetSidewaysFriction() const { return sidewaysFriction_; }
  void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

  float GetMotorTorque() const { return motorTorque_; }
  virtual void SetMotorTorque(float torque);
  // Stops the spin, never reverses it; negative values are taken as 0.
  float GetBrakeTorque() const { return brakeTorque_; }
  virtual void SetBrakeTorque(float torque);
  // Degrees about the object's up axis; positive turns right.
  float GetSteerAngle() const { return steerAngle_; }
  virtual void SetSteerAngle(float degrees);

  // Spin in revolutions per minute, positive rolling forward.
  virtual float GetRpm() const = 0;
  virtual bool IsGrounded() const = 0;
  // The share of the body's mass this wheel carries.
  virtual float GetSprungMass() const = 0;
  // The last step's contact; false (and `hit` untouched) when the wheel is in the air or off.
  virtual bool GetGroundHit(WheelHit& hit) const = 0;
  // Centre of the wheel at its current compression, and its rotation with steer and spin.
  virtual void GetWorldPose(Vector3& position, Quaternion& rotation) const = 0;
  // Below `speedThreshold` (m/s) the wheel solves its contact in `stepsBelow` sub-steps of the
  // physics step, above it in `stepsAbove`.
  virtual void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);
  // The body the wheel acts on: the nearest rigid body on its object or above it.
  Rigidbody* GetAttachedRigidbody() const;
  // World box around the wheel at its current pose.
  Bounds GetBounds() const;

 protected:
  float SubstepThreshold() const { return substepThreshold_; }
  int StepsBelow() const { return stepsBelow_; }
  int StepsAbove() const { return stepsAbove_; }

 private:
  float mass_ = 20.f;
  float radius_ = 0.5f;
  float dampingRate_ = 0.25f;
  float suspensionDistance_ = 0.3f;
  float forceAppPointDistance_ = 0.f;
  Vector3 center_;
  JointSpring spring_{35000.f, 4500.f, 0.5f};
  WheelFrictionCurve forwardFriction_{0.4f, 1.f, 0.8f, 0.5f, 1.f};
  WheelFrictionCurve sidewaysFriction_{0.2f, 1.f, 0.5f, 0.75f, 1.f};
  float motorTorque_ = 0.f;
  float brakeTorque_ = 0.f;
  float steerAngle_ = 0.f;
  float substepThreshold_ = 5.f;
  int stepsBelow_ = 5;
  int stepsAbove_ = 1;
};

}  // namespace vex
