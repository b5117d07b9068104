#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <limits>
#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics_step_listener.hpp"

namespace vex {

class Rigidbody;

// Ties the body on this object to a connected body (or to the world when there is none), solved
// by Bullet's six-axis spring constraint. The joint's frame sits at `anchor` with its x axis
// along `axis` and y along `secondaryAxis`; the pose the two bodies have when the frame is set
// up is the joint's rest pose. A joint whose force or torque passes its break limit lets go and
// is destroyed. Derived joints say what each of the six axes may do.
class Joint : public Behaviour, private PhysicsStepListener {
 public:
  static constexpr float kNoBreak = std::numeric_limits<float>::infinity();

  Joint() = default;
  Joint(const Joint& other);
  ~Joint() override;

  Rigidbody* GetConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  // Local (scaled) space of this object.
  const Vector3& GetAnchor() const { return anchor_; }
  void SetAnchor(const Vector3& anchor);
  // Local space of the connected body's object, or world space without one. Written by the
  // joint itself while automatic set-up is on.
  const Vector3& GetConnectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(const Vector3& anchor);
  bool GetAutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  const Vector3& GetAxis() const { return axis_; }
  void SetAxis(const Vector3& axis);
  const Vector3& GetSecondaryAxis() const { return secondaryAxis_; }
  void SetSecondaryAxis(const Vector3& axis);
  // Axes given in world space rather than this object's space.
  bool GetConfiguredInWorldSpace() const { return configuredInWorldSpace_; }
  void SetConfiguredInWorldSpace(bool world);

  float GetBreakForce() const { return breakForce_; }
  void SetBreakForce(float force) { breakForce_ = force; }
  float GetBreakTorque() const { return breakTorque_; }
  void SetBreakTorque(float torque) { breakTorque_ = torque; }
  bool GetEnableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  // Stored for callers that set them, but not applied: Bullet's constraint solver weighs the two
  // bodies by their own masses and inertias and has no per-joint scale for either side. A joint
  // that should favour one body (a trailer that must not yank its car) gets that from the
  // bodies' masses instead.
  float GetMassScale() const { return massScale_; }
  void SetMassScale(float scale) { massScale_ = scale; }
  float GetConnectedMassScale() const { return connectedMassScale_; }
  void SetConnectedMassScale(float scale) { connectedMassScale_ = scale; }

  // Force and torque (about the anchor) the joint applied to this body in the last step.
  const Vector3& GetCurrentForce() const { return currentForce_; }
  const Vector3& GetCurrentTorque() const { return currentTorque_; }
  bool IsBroken() const { return broken_; }

 protected:
  // Sets limits, springs and motors of the six axes (0..2 linear, 3..5 angular) for a step.
  virtual void ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float dt) = 0;
  // Called after the solver with this body's joint error, for joints that project.
  virtual void Project(Rigidbody& body) { (void)body; }
  // Axis settings changed: applied at the next step without moving the rest pose.
  void AxesChanged() { axesDirty_ = true; }
  // The connected body's pose in the joint frame relative to this body's, for readers.
  bool RelativeAngles(Vector3& radians) const;
  btGeneric6DofSpring2Constraint* Constraint() const { return constraint_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void BeforePhysicsStep(float dt) override;
  void AfterPhysicsStep(float dt) override;
  void OnBodyLeaving(Rigidbody& body) override;
  // The joint frame in both bodies, from their current poses.
  bool SetUpFrames();
  void Build(float dt);
  void Release();
  void Break();
  static btRigidBody* BulletBody(Rigidbody* body);

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 connectedAnchor_;
  Vector3 axis_ = Vector3::Right();
  Vector3 secondaryAxis_ = Vector3::Up();
  bool autoConfigureConnectedAnchor_ = true;
  bool configuredInWorldSpace_ = false;
  bool enableCollision_ = false;
  float breakForce_ = kNoBreak;
  float breakTorque_ = kNoBreak;
  float massScale_ = 1.f;
  float connectedMassScale_ = 1.f;
  Vector3 currentForce_;
  Vector3 currentTorque_;
  bool broken_ = false;

  // Bullet state; copies start without it.
  btTransform frameInA_ = btTransform::getIdentity();
  btTransform frameInB_ = btTransform::getIdentity();
  bool framesSet_ = false;
  bool axesDirty_ = true;
  bool listening_ = false;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
  btJointFeedback feedback_;
};

}  // namespace vex
