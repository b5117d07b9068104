#pragma once

#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/physics/wheel/tyre_contact.hpp"

namespace vex {

struct NearbyObjects;

// The simulated wheel. Every physics step it probes the ground along its suspension line (from
// the object's position down by travel + radius), pushes the body up with the spring and damper
// at the contact, and solves the tyre (TyreContact) for the drive, brake and grip forces, which
// act on the body at the contact point (raised by the force application distance). The colliders
// of its own body are never hit. A disabled wheel gives no force and no hit.
class WheelCollider final : public PhysicsWheel {
 public:
  float GetRpm() const override;
  // Only a running wheel (enabled, on an active object) has a ground. The component's own flag
  // tells, which spares each of a step's many wheel queries a look at its object.
  bool IsGrounded() const override { return IsLive() && grounded_; }
  float GetSprungMass() const override { return sprungMass_; }
  bool GetGroundHit(WheelHit& hit) const override;
  const WheelHit* GroundHit() const override { return IsGrounded() ? &hit_ : nullptr; }
  void GetWorldPose(Vector3& position, Quaternion& rotation) const override;
  Vector3 GetWorldPosition() const override;
  Vector3 GetPositionInOwnFrame() const override;

  // One physics step on `body` (or none), carrying `sprungMass` of it.
  void Simulate(float dt, Rigidbody* body, float sprungMass);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WheelSystem;

  // Where the suspension line meets the ground.
  struct Ground {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;  // m from the top of the suspension
  };
  // What a step on the ground carries from before the tyre solve to after it (its pointers are
  // cleared when the step ends).
  struct Contact {
    Ground ground;
    Rigidbody* groundBody = nullptr;
    Vector3 top;  // where the suspension line starts
    Vector3 up;
    Vector3 forward;   // rolling direction in the ground plane
    Vector3 sideways;  // to the right in the ground plane
    Vector3 at;        // where the forces act
    TyreState tyre;    // 4. the tyre solve's input (its load is the spring's force)
    int substeps = 1;
    TyreResult result;  // and its output
  };

  // A step in two halves around the tyre solve (4.), so that the wheel system can solve a car's
  // tyres together: BeginStep finds the ground and works out the tyre's state (1. to 3.), and
  // returns false when the wheel is in the air (its spin then changes by the torques alone);
  // EndStep applies the forces (5.) and turns the wheel (6.). `nearby` holds the objects a box
  // query around the wheel's car found (nullptr: the wheel queries the world itself). BeginStep
  // runs along the line that PlaceSuspensionLine laid last: the wheel system lays every line of a
  // car first, for the box its query covers, and each is worked out once.
  void PlaceSuspensionLine();
  bool BeginStep(float dt, Rigidbody* body, float sprungMass, const NearbyObjects* nearby);
  void EndStep(float dt, Rigidbody* body);
  bool FindGround(const Vector3& top, const Vector3& down, const Rigidbody* body,
                  const NearbyObjects* nearby, Ground& ground) const;
  float SuspensionLoad(const Ground& ground, const Vector3& up, float compressionSpeed);
  void ContactFrame(const Vector3& normal, const Vector3& up, Vector3& forward, Vector3& sideways);
  static void SetTyreMasses(TyreState& tyre, const Rigidbody* body, float sprungMass,
                            const Vector3& at, const Vector3& forward, const Vector3& sideways);
  void RecordHit(const Ground& ground, const Vector3& forward, const Vector3& sideways, float load,
                 const TyreResult& result);

  float angularVelocity_ = 0.f;  // rad/s
  float spinAngle_ = 0.f;        // degrees, for the world pose
  float compression_ = 0.f;      // m of travel used
  float sprungMass_ = 0.f;       // kg
  // The steer angle the cached turn was worked out for, and its cosine and sine.
  float turnAngle_ = 0.f;
  float turnCos_ = 1.f;
  float turnSin_ = 0.f;
  bool grounded_ = false;
  WheelHit hit_;
  Contact contact_;
};

}  // namespace vex
