#pragma once

#include "engine/physics/wheel/physics_wheel.hpp"

namespace vex {

// The simulated wheel. Every physics step it probes the ground along its suspension line (from
// the object's position down by travel + radius), pushes the body up with the spring and damper
// at the contact, and solves the tyre (TyreContact) for the drive, brake and grip forces, which
// act on the body at the contact point (raised by the force application distance). The colliders
// of its own body are never hit. A disabled wheel gives no force and no hit.
class WheelCollider final : public PhysicsWheel {
 public:
  float GetRpm() const override;
  bool IsGrounded() const override { return IsActiveAndEnabled() && grounded_; }
  float GetSprungMass() const override { return sprungMass_; }
  bool GetGroundHit(WheelHit& hit) const override;
  void GetWorldPose(Vector3& position, Quaternion& rotation) const override;

  // One physics step on `body` (or none), carrying `sprungMass` of it.
  void Simulate(float dt, Rigidbody* body, float sprungMass);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Down the suspension line from its top: where the ground is, if it is within reach.
  bool Probe(const Vector3& top, const Vector3& down, const Rigidbody* body, WheelHit& hit,
             float& distance) const;

  float angularVelocity_ = 0.f;  // rad/s
  float spinAngle_ = 0.f;        // degrees, for the world pose
  float compression_ = 0.f;      // m of travel used
  float sprungMass_ = 0.f;
  bool grounded_ = false;
  WheelHit hit_;
};

}  // namespace vex
