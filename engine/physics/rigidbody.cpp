/*
 * Keeps a body's settings in its own fields and mirrors them to a Bullet body while it is in the
 * physics world. Setters store the value first and then push it, through ApplySettings or
 * PhysicsWorld, because both work from the stored fields. Getters of motion and pose read the
 * Bullet body when there is one and fall back to the stored velocities or the transform. Forces
 * need a dynamic body in the world and are dropped otherwise. The Bullet body's origin is the
 * centre of mass, so poses are converted by that offset.
 */
#include "engine/physics/rigidbody.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"

namespace vex {
namespace {

// Bullet multiplies motion by these factors axis by axis, so a frozen axis gets 0 and a free one
// 1.
btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x,
                      RigidbodyConstraints y, RigidbodyConstraints z) {
  return {HasFlag(constraints, x) ? 0.f : 1.f, HasFlag(constraints, y) ? 0.f : 1.f,
          HasFlag(constraints, z) ? 0.f : 1.f};
}

// Mass an impulse along `direction` at `arm` from the centre of mass moves.
float EffectiveMass(const btRigidBody& body, const btVector3& arm, const Vector3& direction) {
  // The inverse masses of pushing and turning add up. With mass 2, an arm of 1 at right angles to
  // the direction and an inverse inertia of 0.5, the sum is 0.5 + 0.5 = 1, so the impulse moves a
  // mass of 1. A sum of zero means nothing can move, hence infinity.
  const btVector3 turn = arm.cross(ToBullet(direction));
  const btScalar inverse = body.getInvMass() + turn.dot(body.getInvInertiaTensorWorld() * turn);
  return inverse > 0 ? 1.f / inverse : std::numeric_limits<float>::infinity();
}

// What the library's activate() does for a push, a new velocity or a force: the body is woken
// and its rest count starts again. Nearly every body pushed is awake already, and then only the
// count is reset, inline, where the library's call would test the same flags.
void KeepAwake(btRigidBody& body) {
  if (body.getActivationState() != ACTIVE_TAG) {
    body.activate();
    return;
  }
  if (!body.isStaticOrKinematicObject()) body.setDeactivationTime(0);
}

}  // namespace

// The world has to let go of the body before `slot_` is destroyed, as the slot owns both the
// Bullet body and its compound shape.
Rigidbody::~Rigidbody() {
  if (slot_.inWorld) PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Get().RemoveBody(*this);
}

// Does nothing outside the world, where the fields alone hold the settings. It rewrites the whole
// set each time, so a setter for one of them can call it without knowing how they depend on each
// other.
void Rigidbody::ApplySettings() {
  if (!slot_.inWorld) return;
  btRigidBody& body = *slot_.body;
  int flags = body.getCollisionFlags();
  if (kinematic_) {
    body.setMassProps(0.f, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet would otherwise put a resting kinematic body to sleep.
    body.setActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setMassProps(mass_, ToBullet(inertiaTensor_));
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // setActivationState refuses to leave DISABLE_DEACTIVATION, so the state has to be forced;
    // without this a body that was kinematic could never sleep.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  // setMassProps changes only the local inverse inertia. This refreshes the world-space one, which
  // EffectiveMass and torque impulses read.
  body.updateInertiaTensor();
  if (useGravity_ && !kinematic_) {
    // The flag decides whether the Bullet world may overwrite this body's gravity with its own.
    // setGravity turns the acceleration into a force using the current mass, so it comes after
    // setMassProps.
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(Physics::GetGravity()));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setLinearFactor(AxisFactors(constraints_, RigidbodyConstraints::FreezePositionX,
                                   RigidbodyConstraints::FreezePositionY,
                                   RigidbodyConstraints::FreezePositionZ));
  body.setAngularFactor(AxisFactors(constraints_, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY,
                                    RigidbodyConstraints::FreezeRotationZ));
  // Damping is applied by the world as a per-second rate (see PhysicsWorld::PrepareBodies).
  body.setDamping(0.f, 0.f);
  body.setSleepingThresholds(0.05f, 0.05f);
  if (collisionDetection_ == CollisionDetectionMode::Discrete) {
    // A threshold of zero turns continuous detection off in Bullet.
    body.setCcdMotionThreshold(0.f);
  } else {
    btVector3 min;
    btVector3 max;
    // Measured at the identity pose, so that the body's present rotation does not change the
    // result.
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    // Bounds of 2 by 0.2 by 4 give a smallest side of 0.2, so sweeping starts at 0.1 of motion per
    // step with a sphere of radius 0.08. The floor of 0.01 keeps the threshold above zero for flat
    // shapes, as zero would switch the sweep off.
    const float smallest = std::max(0.01f, std::min({size.x(), size.y(), size.z()}));
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.4f);
  }
}

void Rigidbody::SetMass(float mass) {
  // A NaN or infinite mass becomes 1, while zero or a negative one becomes 1e-7, since Bullet
  // reads a mass of 0 as immovable.
  mass_ = std::max(std::isfinite(mass) ? mass : 1.f, 1e-7f);
  PhysicsWorld::Get().UpdateMassProperties(*this);
}

void Rigidbody::SetDrag(float drag) {
  // Nothing is pushed to the Bullet body, whose own damping ApplySettings holds at zero.
  drag_ = std::isfinite(drag) ? std::max(drag, 0.f) : 0.f;
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) ? std::max(drag, 0.f) : 0.f;
}

Vector3 Rigidbody::GetVelocity() const {
  // The stored velocity is only what was last set here or by the world; steps change the Bullet
  // body's.
  return slot_.inWorld ? FromBullet(slot_.body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  velocity_ = velocity;
  if (!slot_.inWorld) return;
  slot_.body->setLinearVelocity(ToBullet(velocity));
  // Setting a zero velocity does not wake a sleeping body.
  if (velocity.SqrMagnitude() > 0.f) KeepAwake(*slot_.body);
}

Vector3 Rigidbody::GetAngularVelocity() const {
  return slot_.inWorld ? FromBullet(slot_.body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (!slot_.inWorld) return;
  slot_.body->setAngularVelocity(ToBullet(velocity));
  if (velocity.SqrMagnitude() > 0.f) KeepAwake(*slot_.body);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = std::max(radiansPerSecond, 0.f);
}

void Rigidbody::SetCenterOfMass(const Vector3& center) {
  centerOfMass_ = center;
  centerOfMassSet_ = true;
  PhysicsWorld::Get().UpdateMassProperties(*this);
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  centerOfMass_ = Vector3::Zero();
  PhysicsWorld::Get().UpdateMassProperties(*this);
}

Vector3 Rigidbody::GetWorldCenterOfMass() const {
  if (slot_.inWorld) return FromBullet(slot_.body->getCenterOfMassPosition());
  // The centre is turned but not scaled, as it is kept in the object's unscaled frame.
  return GetTransform().GetPosition() + GetTransform().GetRotation() * centerOfMass_;
}

void Rigidbody::SetInertiaTensor(const Vector3& inertia) {
  // The floor keeps the inverse inertia finite; a zero moment would make Bullet treat that axis as
  // unable to turn.
  inertiaTensor_ = {std::max(inertia.x, 1e-7f), std::max(inertia.y, 1e-7f),
                    std::max(inertia.z, 1e-7f)};
  inertiaSet_ = true;
  ApplySettings();
}

void Rigidbody::ResetInertiaTensor() {
  inertiaSet_ = false;
  PhysicsWorld::Get().UpdateMassProperties(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the same value again must not cost a rebuild of the body.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  PhysicsWorld::Get().RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  ApplySettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  ApplySettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  ApplySettings();
}

bool Rigidbody::IsSleeping() const {
  return slot_.inWorld && !kinematic_ && !slot_.body->isActive();
}

void Rigidbody::Sleep() {
  if (!slot_.inWorld || kinematic_) return;
  // The velocities are cleared so that the body does not resume its old motion when something
  // wakes it.
  slot_.body->setLinearVelocity(btVector3(0, 0, 0));
  slot_.body->setAngularVelocity(btVector3(0, 0, 0));
  slot_.body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // The forced form also acts on static and kinematic bodies, which plain activate() skips.
  if (slot_.inWorld) slot_.body->activate(true);
}

Vector3 Rigidbody::LocalToWorldInertia(const Vector3& local) const {
  // Torque that gives the angular acceleration `local` (world axes) to this body.
  const Quaternion rotation = GetRotation();
  // The moments apply along the body's own axes, so the vector is turned into them, scaled and
  // turned back. Unrotated, with moments (1, 2, 3), an acceleration of (0, 4, 0) needs a torque of
  // (0, 8, 0).
  const Vector3 inBody = Quaternion::Inverse(rotation) * local;
  return rotation * Vector3::Scale(inBody, inertiaTensor_);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!slot_.inWorld || kinematic_) return;
  btRigidBody& body = *slot_.body;
  KeepAwake(body);
  // Forces add up in Bullet until the step integrates them, while impulses change the velocity at
  // once. The two mass-independent modes multiply by the mass that Bullet will divide by: a
  // velocity change of 3 on a mass of 1200 is an impulse of 3600.
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBullet(force));
      break;
    case ForceMode::Acceleration:
      body.applyCentralForce(ToBullet(force * mass_));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBullet(force));
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(ToBullet(force * mass_));
      break;
  }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  // Checked here as well as in AddForce, because the body's basis is read before that call.
  if (!slot_.inWorld || kinematic_) return;
  // Turned by the body's basis: GetRotation would work a quaternion out of it first.
  AddForce(FromBullet(slot_.body->getWorldTransform().getBasis() * ToBullet(force)), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!slot_.inWorld || kinematic_) return;
  btRigidBody& body = *slot_.body;
  KeepAwake(body);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(ToBullet(torque));
      break;
    case ForceMode::Acceleration:
      body.applyTorque(ToBullet(LocalToWorldInertia(torque)));
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(ToBullet(torque));
      break;
    case ForceMode::VelocityChange:
      body.applyTorqueImpulse(ToBullet(LocalToWorldInertia(torque)));
      break;
  }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  if (!slot_.inWorld || kinematic_) return;
  // Turned by the body's basis, which the stability aids' several calls a step would otherwise
  // each turn into a quaternion. The torque is in the body's axes already, where the inertia
  // scales it before the turn to world axes.
  const btMatrix3x3& basis = slot_.body->getWorldTransform().getBasis();
  const btVector3 local = ToBullet(torque);
  btRigidBody& body = *slot_.body;
  KeepAwake(body);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(basis * local);
      break;
    case ForceMode::Acceleration:
      // The product of two btVector3 is taken component by component, so each axis is scaled by
      // its own moment.
      body.applyTorque(basis * (local * ToBullet(inertiaTensor_)));
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(basis * local);
      break;
    case ForceMode::VelocityChange:
      body.applyTorqueImpulse(basis * (local * ToBullet(inertiaTensor_)));
      break;
  }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!slot_.inWorld || kinematic_) return;
  btRigidBody& body = *slot_.body;
  KeepAwake(body);
  // Bullet takes the point as an offset from the centre of mass in world axes.
  const btVector3 arm = ToBullet(position) - body.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(ToBullet(force), arm);
      break;
    case ForceMode::Acceleration:
      // Only the linear part becomes independent of mass; how fast the body turns still depends on
      // its inertia.
      body.applyForce(ToBullet(force * mass_), arm);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(ToBullet(force), arm);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(ToBullet(force * mass_), arm);
      break;
  }
}

void Rigidbody::AddForcePair(const Vector3& force, const Vector3& from, const Vector3& to) {
  if (constraints_ == RigidbodyConstraints::None) {
    // The centre of mass cancels out of the two torques, leaving (to - from) x force. With `from`
    // (-1, 0, 0), `to` (1, 0, 0) and a force of (0, 10, 0), the torque is (0, 0, 20).
    AddTorque(Vector3::Cross(to - from, force));
    return;
  }
  AddForceAtPosition(-force, from);
  AddForceAtPosition(force, to);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!slot_.inWorld) {
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - GetWorldCenterOfMass());
  }
  const btRigidBody& body = *slot_.body;
  return FromBullet(
      body.getVelocityInLocalPoint(ToBullet(worldPoint) - body.getCenterOfMassPosition()));
}

float Rigidbody::GetEffectiveMass(const Vector3& worldPoint, const Vector3& direction) const {
  // Tested before the world check, so a kinematic body answers infinity outside the world too. A
  // dynamic one there has no Bullet inertia to read and answers its full mass.
  if (kinematic_) return std::numeric_limits<float>::infinity();
  if (!slot_.inWorld) return mass_;
  const btRigidBody& body = *slot_.body;
  return EffectiveMass(body, ToBullet(worldPoint) - body.getCenterOfMassPosition(), direction);
}

void Rigidbody::GetEffectiveMasses(const Vector3& worldPoint, const Vector3& first,
                                   const Vector3& second, float& firstMass,
                                   float& secondMass) const {
  if (kinematic_ || !slot_.inWorld) {
    firstMass = secondMass = kinematic_ ? std::numeric_limits<float>::infinity() : mass_;
    return;
  }
  const btRigidBody& body = *slot_.body;
  const btVector3 arm = ToBullet(worldPoint) - body.getCenterOfMassPosition();
  firstMass = EffectiveMass(body, arm, first);
  secondMass = EffectiveMass(body, arm, second);
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
  return GetPointVelocity(GetTransform().TransformPoint(localPoint));
}

Vector3 Rigidbody::GetPosition() const {
  if (!slot_.inWorld) return GetTransform().GetPosition();
  const btTransform& frame = slot_.body->getWorldTransform();
  // Steps back from the centre of mass to the object's origin. Unrotated, with the centre at (0,
  // 0.5, 0) and the Bullet origin at (0, 2, 0), the object is at (0, 1.5, 0).
  return FromBullet(frame.getOrigin()) - FromBullet(frame.getRotation()) * centerOfMass_;
}

Quaternion Rigidbody::GetRotation() const {
  if (!slot_.inWorld) return GetTransform().GetRotation();
  return FromBullet(slot_.body->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(const Vector3& position) {
  GetTransform().SetPosition(position);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  GetTransform().SetRotation(rotation);
}

void Rigidbody::MovePosition(const Vector3& position) {
  // Only recorded for the step; a second call before then replaces the first. The flag is needed
  // because every position is a valid target.
  slot_.pendingPosition = position;
  slot_.hasPendingPosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  slot_.pendingRotation = rotation.Normalized();
  slot_.hasPendingRotation = true;
}

}  // namespace vex
