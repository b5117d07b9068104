#include "engine/physics/wheel/wheel_collider.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/ray_cast.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/wheel/tyre_contact.hpp"
#include "engine/physics/wheel/wheel_system.hpp"

namespace vex {
namespace {

constexpr float kRadiansToRpm = 60.f / (2.f * 3.14159265f);
constexpr float kRadiansToDegrees = 180.f / 3.14159265f;

// The nearest solid ground along the suspension line: not the wheel's own body, not triggers,
// and only layers the wheel's layer touches (a collider may exclude the wheel's layer too).
class GroundProbe final : public btCollisionWorld::RayResultCallback {
 public:
  GroundProbe(const Rigidbody* ownBody, int wheelLayer)
      : ownBody_(ownBody),
        wheelLayer_(wheelLayer),
        mask_(LayerCollisionMatrix::CollisionMask(wheelLayer)) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object->hasContactResponse()) return false;
    const Collider* collider = PhysicsWorld::ColliderOf(object, -1);
    return !(collider && ownBody_ && collider->GetAttachedRigidbody() == ownBody_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    Collider* collider = PhysicsWorld::ColliderOf(
        result.m_collisionObject,
        result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1);
    if (!collider || collider->IsTrigger() ||
        (ownBody_ && collider->GetAttachedRigidbody() == ownBody_) ||
        !LayerMask::Contains(mask_, collider->GetLayer()) ||
        LayerMask::Contains(collider->GetExcludeLayers(), wheelLayer_)) {
      return m_closestHitFraction;
    }
    btScalar fraction = result.m_hitFraction;
    btVector3 hitNormal = normalInWorld ? result.m_hitNormalLocal
                                        : result.m_collisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
    if (fraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = fraction;
    m_collisionObject = result.m_collisionObject;
    normal = hitNormal;
    collider_ = collider;
    return fraction;
  }

  Collider* collider_ = nullptr;
  btVector3 normal;

 private:
  const Rigidbody* ownBody_;
  int wheelLayer_;
  std::uint32_t mask_;
};

}  // namespace

void WheelCollider::OnEnable() {
  WheelSystem::Get().Add(*this, GetAttachedRigidbody());
}

void WheelCollider::OnDisable() {
  WheelSystem::Get().Remove(*this);
  grounded_ = false;
  hit_ = WheelHit();
  compression_ = 0.f;
}

float WheelCollider::GetRpm() const {
  return angularVelocity_ * kRadiansToRpm;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!IsGrounded()) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& transform = GetTransform();
  const Vector3 top = transform.TransformPoint(GetCenter());
  const float drop = GetSuspensionDistance() - (IsGrounded() ? compression_ : 0.f);
  position = top + transform.Down() * drop;
  rotation = transform.GetRotation() * Quaternion::Euler(spinAngle_, GetSteerAngle(), 0.f);
}

bool WheelCollider::Probe(const Vector3& top, const Vector3& down, const Rigidbody* body,
                          WheelHit& hit, float& distance) const {
  const float reach = GetSuspensionDistance() + GetRadius();
  const btVector3 from = ToBullet(top);
  const btVector3 to = ToBullet(top + down * reach);
  GroundProbe probe(body, GetGameObject().GetLayer());
  CastRay(PhysicsWorld::Get().Bullet(), from, to, probe);
  if (!probe.collider_) return false;
  distance = probe.m_closestHitFraction * reach;
  hit.point = top + down * distance;
  hit.normal = FromBullet(probe.normal.normalized());
  hit.collider = probe.collider_;
  return true;
}

void WheelCollider::Simulate(float dt, Rigidbody* body, float sprungMass) {
  sprungMass_ = sprungMass;
  const Transform& transform = GetTransform();
  const bool drives = body && body->IsInWorld() && !body->IsKinematic();
  const Vector3 up = transform.Up();
  const Vector3 top = transform.TransformPoint(GetCenter());
  const float travel = GetSuspensionDistance();
  const float inertia = 0.5f * GetMass() * GetRadius() * GetRadius();
  const WheelFrictionCurve& forwardCurve = GetForwardFriction();
  const WheelFrictionCurve& sidewaysCurve = GetSidewaysFriction();
  TyreState tyre;
  tyre.motorTorque = GetMotorTorque();
  tyre.brakeTorque = GetBrakeTorque();
  tyre.dampingRate = GetWheelDampingRate();
  tyre.radius = GetRadius();
  tyre.inertia = inertia;
  tyre.forward = &forwardCurve;
  tyre.sideways = &sidewaysCurve;

  WheelHit hit;
  float distance = 0.f;
  grounded_ = Probe(top, -up, body, hit, distance);
  if (!grounded_) {
    compression_ = 0.f;
    hit_ = WheelHit();
    TyreContact::SpinFree(tyre, dt, angularVelocity_);
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * kRadiansToDegrees * dt, 360.f);
    return;
  }

  Vector3 contactVelocity = body ? body->GetPointVelocity(hit.point) : Vector3::Zero();
  Rigidbody* ground = hit.GetCollider()->GetAttachedRigidbody();
  if (ground) contactVelocity -= ground->GetPointVelocity(hit.point);

  // Suspension: at the target share of the travel the spring carries the wheel's sprung weight,
  // and from there it pushes back by its rate, so a car at rest stands at its target position
  // whatever the spring rate (soft settings would otherwise sink it onto its body). The damper
  // works on the speed at which the body closes on the ground (taken now, not from the last
  // step, so it never lags).
  const float compression = std::clamp(travel + GetRadius() - distance, 0.f, travel);
  const float compressionSpeed = -Vector3::Dot(contactVelocity, up);
  compression_ = compression;
  const JointSpring& spring = GetSuspensionSpring();
  const float sprungWeight = sprungMass * std::max(0.f, -Vector3::Dot(Physics::GetGravity(), up));
  const float load =
      std::max(0.f, sprungWeight + spring.spring * (compression - spring.targetPosition * travel) +
                        spring.damper * compressionSpeed);

  // Contact frame in the ground plane, turned by the steering.
  const Quaternion steer = Quaternion::AngleAxis(GetSteerAngle(), up);
  const Vector3 heading = steer * transform.Forward();
  Vector3 forward = Vector3::ProjectOnPlane(heading, hit.normal).Normalized();
  if (forward.SqrMagnitude() == 0.f) forward = heading;
  const Vector3 sideways = Vector3::Cross(hit.normal, forward);

  tyre.load = load;
  tyre.forwardSpeed = Vector3::Dot(contactVelocity, forward);
  tyre.sidewaysSpeed = Vector3::Dot(contactVelocity, sideways);
  // This wheel's share of the body, as felt at the contact along each direction.
  // A wheel with no share moves nothing (and a kinematic body's infinite mass times 0 is no mass).
  const float share = body && body->GetMass() > 0.f ? sprungMass / body->GetMass() : 0.f;
  const Vector3 at = hit.point + up * GetForceAppPointDistance();
  tyre.forwardMass = share > 0.f ? share * body->GetEffectiveMass(at, forward) : sprungMass;
  tyre.sidewaysMass = share > 0.f ? share * body->GetEffectiveMass(at, sideways) : sprungMass;

  const int substeps =
      std::abs(tyre.forwardSpeed) < SubstepThreshold() ? StepsBelow() : StepsAbove();
  const TyreResult result = TyreContact::Solve(tyre, dt, substeps, angularVelocity_);
  spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * kRadiansToDegrees * dt, 360.f);

  hit.forwardDir = forward;
  hit.sidewaysDir = sideways;
  hit.force = load;
  hit.forwardSlip = result.forwardSlip;
  hit.sidewaysSlip = result.sidewaysSlip;
  hit_ = hit;

  if (!drives) return;
  const Vector3 force =
      up * load + (forward * result.forwardImpulse + sideways * result.sidewaysImpulse) / dt;
  body->AddForceAtPosition(force, at);
  if (ground && !ground->IsKinematic()) ground->AddForceAtPosition(-force, at);
}

}  // namespace vex
