/*
 * Keeps one Bullet constraint in the world while the bodies it ties are simulated. Changing the
 * frame or the collision flag doesn't edit that constraint but drops it, and the next
 * BeforePhysicsStep builds a new one. framesSet_ decides whether the rebuild keeps the stored rest
 * pose or measures a new one from the bodies' current poses. After each step the solver's feedback
 * becomes the current force and torque, which are tested against the break limits. Nothing is
 * built before OnEnable registers the step listener.
 */
#include "engine/physics/joint.hpp"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
btRigidBody* Joint::BulletBody(Rigidbody* body) {
  return body && body->IsInWorld() ? body->slot_.body.get() : nullptr;
}

// Copies settings only. The copy starts unbroken, with no constraint or frames, so its first build
// measures a rest pose from its own bodies.
Joint::Joint(const Joint& other)
    : Behaviour(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      axis_(other.axis_),
      secondaryAxis_(other.secondaryAxis_),
      autoConfigureConnectedAnchor_(other.autoConfigureConnectedAnchor_),
      configuredInWorldSpace_(other.configuredInWorldSpace_),
      enableCollision_(other.enableCollision_),
      breakForce_(other.breakForce_),
      breakTorque_(other.breakTorque_),
      massScale_(other.massScale_),
      connectedMassScale_(other.connectedMassScale_) {}

Joint::~Joint() {
  Release();
  if (listening_) {
    if (auto* world = EngineSystems::TryGet<PhysicsWorld>()) world->RemoveStepListener(*this);
  }
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  framesSet_ = false;
  Release();
}

void Joint::SetAnchor(const Vector3& anchor) {
  anchor_ = anchor;
  framesSet_ = false;
  Release();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
  connectedAnchor_ = anchor;
  // In automatic mode SetUpFrames overwrites this value, so there is nothing to rebuild.
  if (!autoConfigureConnectedAnchor_) {
    framesSet_ = false;
    Release();
  }
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  framesSet_ = false;
  Release();
}

void Joint::SetAxis(const Vector3& axis) {
  axis_ = axis;
  framesSet_ = false;
  Release();
}

void Joint::SetSecondaryAxis(const Vector3& axis) {
  secondaryAxis_ = axis;
  framesSet_ = false;
  Release();
}

void Joint::SetConfiguredInWorldSpace(bool world) {
  configuredInWorldSpace_ = world;
  framesSet_ = false;
  Release();
}

void Joint::SetEnableCollision(bool enable) {
  // framesSet_ stays as it is, so the rebuild keeps the rest pose.
  enableCollision_ = enable;
  Release();  // Bullet reads it when the constraint joins the world
}

void Joint::OnEnable() {
  PhysicsWorld::Get().AddStepListener(*this);
  listening_ = true;
}

void Joint::OnDisable() {
  Release();
  PhysicsWorld::Get().RemoveStepListener(*this);
  listening_ = false;
}

bool Joint::SetUpFrames() {
  Rigidbody* own = GetGameObject().GetComponent<Rigidbody>();
  btRigidBody* bodyA = BulletBody(own);
  if (!bodyA) return false;
  const Transform& transform = GetTransform();
  const Vector3 worldAnchor = transform.TransformPoint(anchor_);
  Vector3 x = configuredInWorldSpace_ ? axis_ : transform.TransformDirection(axis_);
  Vector3 y =
      configuredInWorldSpace_ ? secondaryAxis_ : transform.TransformDirection(secondaryAxis_);
  x = x.Normalized();
  if (x.SqrMagnitude() == 0.f) x = Vector3::Right();
  // Makes y perpendicular to x: axis (1,0,0) with secondary (1,1,0) gives y = (0,1,0). If the two
  // are parallel the projection is zero, so up is tried and then forward; with both along up, y
  // ends as forward.
  y = Vector3::ProjectOnPlane(y, x).Normalized();
  if (y.SqrMagnitude() == 0.f) y = Vector3::ProjectOnPlane(Vector3::Up(), x).Normalized();
  if (y.SqrMagnitude() == 0.f) y = Vector3::ProjectOnPlane(Vector3::Forward(), x).Normalized();
  const Quaternion axes = Quaternion::FromAxes(x, y, Vector3::Cross(x, y));

  Rigidbody* connected = connectedBody_.Get();
  Vector3 connectedWorld = worldAnchor;
  if (autoConfigureConnectedAnchor_) {
    connectedAnchor_ =
        connected ? connected->GetTransform().InverseTransformPoint(worldAnchor) : worldAnchor;
  } else {
    connectedWorld =
        connected ? connected->GetTransform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  // Storing the world frame in each body's own space fixes the rest pose. Without a second body it
  // stays in world space, which fits Bullet's fixed body at the identity pose.
  frameInA_ = bodyA->getWorldTransform().inverse() * ToBullet(worldAnchor, axes);
  const btTransform inWorldB = ToBullet(connectedWorld, axes);
  btRigidBody* bodyB = BulletBody(connected);
  frameInB_ = bodyB ? bodyB->getWorldTransform().inverse() * inWorldB : inWorldB;
  framesSet_ = true;
  return true;
}

void Joint::Build(float dt) {
  Rigidbody* own = GetGameObject().GetComponent<Rigidbody>();
  btRigidBody* bodyA = BulletBody(own);
  Rigidbody* connected = connectedBody_.Get();
  btRigidBody* bodyB = BulletBody(connected);
  // A connected body that is switched off holds nothing until it is back.
  if (!bodyA || (connected && !bodyB)) return;
  if (!framesSet_ && !SetUpFrames()) return;
  btRigidBody& other = bodyB ? *bodyB : btTypedConstraint::getFixedBody();
  constraint_ =
      std::make_unique<btGeneric6DofSpring2Constraint>(*bodyA, other, frameInA_, frameInB_, RO_XYZ);
  constraint_->setJointFeedback(&feedback_);
  constraint_->enableFeedback(true);
  // Configured before joining the world, so the first solve already sees the axis settings.
  ConfigureAxes(*constraint_, dt);
  axesDirty_ = false;
  PhysicsWorld::Get().Bullet().addConstraint(constraint_.get(), !enableCollision_);
  bodyA->activate(true);
}

void Joint::Release() {
  if (!constraint_) return;
  if (auto* world = EngineSystems::TryGet<PhysicsWorld>()) {
    world->Bullet().removeConstraint(constraint_.get());
  }
  constraint_.reset();
}

void Joint::BeforePhysicsStep(float dt) {
  if (broken_) return;
  if (!constraint_) {
    Build(dt);
  } else if (axesDirty_) {
    // Edits the live constraint in place, which leaves the frames alone. The body is woken because
    // a sleeping one would not react to the new settings.
    ConfigureAxes(*constraint_, dt);
    axesDirty_ = false;
    constraint_->getRigidBodyA().activate(true);
  }
}

void Joint::AfterPhysicsStep(float /*dt*/) {
  if (!constraint_ || broken_) return;
  const btRigidBody& bodyA = constraint_->getRigidBodyA();
  currentForce_ = FromBullet(feedback_.m_appliedForceBodyA);
  // Bullet reports the torque about the centre of mass; the break limit is about the anchor.
  const btVector3 arm =
      (bodyA.getWorldTransform() * frameInA_).getOrigin() - bodyA.getCenterOfMassPosition();
  // With the anchor 1 m above the centre and a force of (10,0,0), arm × force is (0,0,-10);
  // subtracting it leaves only the torque the joint itself exerts.
  currentTorque_ =
      FromBullet(feedback_.m_appliedTorqueBodyA - arm.cross(feedback_.m_appliedForceBodyA));
  // Reaching a limit exactly still holds, and the infinite default never breaks.
  if (currentForce_.Magnitude() > breakForce_ || currentTorque_.Magnitude() > breakTorque_) {
    Break();
    return;
  }
  if (Rigidbody* own = GetGameObject().GetComponent<Rigidbody>()) Project(*own);
}

void Joint::OnBodyLeaving(Rigidbody& body) {
  if (!constraint_) return;
  // The constraint refers to both bodies, so it is removed as soon as either leaves. The frames
  // stay, and a later rebuild restores the same rest pose.
  if (&body == GetGameObject().GetComponent<Rigidbody>() || &body == connectedBody_.Get()) {
    Release();
  }
}

void Joint::Break() {
  broken_ = true;
  Release();
  Destroy(this);
}

bool Joint::RelativeAngles(Vector3& radians) const {
  if (!constraint_) return false;
  // Refreshes the angles from the bodies' present poses; otherwise they would date from the last
  // solve.
  constraint_->calculateTransforms();
  radians = {constraint_->getAngle(0), constraint_->getAngle(1), constraint_->getAngle(2)};
  return true;
}

}  // namespace vex
