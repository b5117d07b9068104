#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics_types.hpp"

namespace vex {

class Collider;

// Dynamics of an object and of the colliders below it (down to the next body): mass, velocities,
// forces, gravity, damping. The transform follows the body after every step, and a transform
// write teleports the body before the next step or query. Kinematic bodies are moved only by
// their transform or MovePosition/MoveRotation, and push dynamic bodies out of their way.
class Rigidbody final : public Behaviour {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other) = default;
  ~Rigidbody() override;
  bool IsSingleInstance() const override { return true; }

  float GetMass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7 kg
  // Linear and angular damping per second; negative values are taken as 0.
  float GetDrag() const { return drag_; }
  void SetDrag(float drag);
  float GetAngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vector3 GetVelocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 GetAngularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const Vector3& velocity);
  float GetMaxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radiansPerSecond);

  // Centre of mass relative to the object, in its rotated (unscaled) frame. Until it is set it
  // follows the colliders (volume-weighted centre of their shapes).
  Vector3 GetCenterOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const Vector3& center);
  void ResetCenterOfMass();
  Vector3 GetWorldCenterOfMass() const;
  // Principal moments about the centre of mass in the object's axes; computed from the colliders
  // and the mass until set.
  Vector3 GetInertiaTensor() const { return inertiaTensor_; }
  void SetInertiaTensor(const Vector3& inertia);
  void ResetInertiaTensor();

  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  bool GetUseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  // With Interpolate the transform shows, from after the per-frame hooks until the next frame
  // begins (late hooks, cameras, drawing), the pose between the last two steps that matches the
  // frame's time, so that a body followed at a frame rate other than the step rate moves
  // smoothly; Extrapolate carries the last step's motion on instead. Fixed-step and per-frame
  // hooks always see the pose of the last step, and a transform write still teleports.
  RigidbodyInterpolation GetInterpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
  CollisionDetectionMode GetCollisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  RigidbodyConstraints GetConstraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Forces and torques in world axes (the Relative forms take the object's axes).
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::Force);
  // Two equal and opposite pushes on one line of action, -force at `from` and +force at `to`
  // (an anti-roll bar's on two wheels). They add no force, only the couple between the two
  // points, which a free body takes as one torque; a body held on some axis filters each push
  // axis by axis, so it takes the two pushes.
  void AddForcePair(const Vector3& force, const Vector3& from, const Vector3& to);
  // Velocity of the body at a world point (linear plus angular part).
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;
  // Mass an impulse at a world point along `direction` (unit) moves: the full mass at the centre
  // of mass, less where the impulse also turns the body. Infinite for kinematic bodies.
  float GetEffectiveMass(const Vector3& worldPoint, const Vector3& direction) const;
  // The same for two directions at one point (a tyre's rolling and sideways ones), read together.
  void GetEffectiveMasses(const Vector3& worldPoint, const Vector3& first, const Vector3& second,
                          float& firstMass, float& secondMass) const;

  // Pose of the object. Writing teleports at once; MovePosition/MoveRotation take effect at the
  // next step, and a kinematic body gets the velocity of that move for its contacts.
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& rotation);
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  bool IsInWorld() const { return slot_.inWorld; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactReporter;
  friend class Joint;
  friend class WheelSystem;

  struct Slot {
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) = delete;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;  // in compound order; each clears itself when it leaves
    int worldIndex = -1;
    Vector3 velocityBeforeStep;
    Vector3 pendingPosition;
    Quaternion pendingRotation;
    bool hasPendingPosition = false;
    bool hasPendingRotation = false;
    bool movedThisStep = false;  // a kinematic move to write back to the transform
    bool inWorld = false;
    // Interpolation: the poses the last two steps wrote, and the in-between pose on show.
    Vector3 previousPosition;
    Quaternion previousRotation;
    Vector3 stepPosition;
    Quaternion stepRotation;
    Vector3 shownPosition;
    Quaternion shownRotation;
    bool hasStepPose = false;
    bool showingInterpolated = false;
  };

  // Applies mass, inertia, damping, gravity and constraints to the Bullet body.
  void ApplySettings();
  Vector3 LocalToWorldInertia(const Vector3& local) const;

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.f;
  Vector3 velocity_;  // kept while outside the world
  Vector3 angularVelocity_;
  Vector3 centerOfMass_;
  Vector3 inertiaTensor_ = {1, 1, 1};
  bool centerOfMassSet_ = false;
  bool inertiaSet_ = false;
  bool kinematic_ = false;
  bool useGravity_ = true;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Slot slot_;
};

}  // namespace vex
