#include "engine/physics/wheel/wheel_collider.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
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

constexpr float kRadiansToRpm = 60.f / (2.f * Mathf::kPi);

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
  PhysicsWorld::Get().OwnedPart<WheelSystem>().Add(*this);
}

void WheelCollider::OnDisable() {
  PhysicsWorld::Get().OwnedPart<WheelSystem>().Remove(*this);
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
  position = GetWorldPosition();
  rotation = GetTransform().GetRotation() * Quaternion::Euler(spinAngle_, GetSteerAngle(), 0.f);
}

Vector3 WheelCollider::GetWorldPosition() const {
  const Transform& transform = GetTransform();
  const Vector3 top = transform.TransformPoint(GetCenter());
  const float drop = GetSuspensionDistance() - (IsGrounded() ? compression_ : 0.f);
  return top + transform.Down() * drop;
}

Vector3 WheelCollider::GetPositionInOwnFrame() const {
  // The drop runs in world metres along the object's down axis: on an unscaled object (nearly
  // every wheel) that is its own down axis too.
  if (!GetTransform().IsUnscaled()) return PhysicsWheel::GetPositionInOwnFrame();
  const float drop = GetSuspensionDistance() - (IsGrounded() ? compression_ : 0.f);
  return GetCenter() + Vector3::Down() * drop;
}

void WheelCollider::Simulate(float dt, Rigidbody* body, float sprungMass) {
  PlaceSuspensionLine();
  if (BeginStep(dt, body, sprungMass, nullptr)) {
    contact_.result = TyreContact::Solve(contact_.tyre, dt, contact_.substeps, angularVelocity_);
  }
  EndStep(dt, body);
}

void WheelCollider::PlaceSuspensionLine() {
  const Transform& transform = GetTransform();
  contact_.up = transform.Up();
  contact_.top = transform.TransformPoint(GetCenter());
}

bool WheelCollider::BeginStep(float dt, Rigidbody* body, float sprungMass,
                              const NearbyObjects* nearby) {
  sprungMass_ = sprungMass;
  const WheelSettings& settings = GetSettings();
  Contact& contact = contact_;
  const Vector3& top = contact.top;
  TyreState& tyre = contact.tyre;
  tyre = TyreState();
  tyre.motorTorque = GetMotorTorque();
  tyre.brakeTorque = GetBrakeTorque();
  tyre.dampingRate = settings.dampingRate;
  tyre.radius = settings.radius;
  tyre.inertia = 0.5f * settings.mass * settings.radius * settings.radius;
  tyre.forward = &settings.forwardFriction;
  tyre.sideways = &settings.sidewaysFriction;

  // 1. Ground: the nearest solid hit down the suspension line.
  grounded_ = FindGround(top, -contact.up, body, nearby, contact.ground);
  if (!grounded_) {
    compression_ = 0.f;
    hit_ = WheelHit();
    TyreContact::SpinFree(tyre, dt, angularVelocity_);
    return false;
  }

  // 2. Suspension, against the velocity of the contact over the ground (which may move too).
  const Ground& ground = contact.ground;
  Vector3 contactVelocity = body ? body->GetPointVelocity(ground.point) : Vector3::Zero();
  contact.groundBody = ground.collider->GetAttachedRigidbody();
  if (contact.groundBody) contactVelocity -= contact.groundBody->GetPointVelocity(ground.point);
  tyre.load = SuspensionLoad(ground, contact.up, -Vector3::Dot(contactVelocity, contact.up));

  // 3. The contact frame, and the tyre's speeds and masses in it.
  ContactFrame(ground.normal, contact.up, contact.forward, contact.sideways);
  tyre.forwardSpeed = Vector3::Dot(contactVelocity, contact.forward);
  tyre.sidewaysSpeed = Vector3::Dot(contactVelocity, contact.sideways);
  contact.at = ground.point + contact.up * settings.forceAppPointDistance;
  SetTyreMasses(tyre, body, sprungMass, contact.at, contact.forward, contact.sideways);
  // The tyre is sub-stepped more finely at low ground speed.
  contact.substeps = std::abs(tyre.forwardSpeed) < settings.substepThreshold ? settings.stepsBelow
                                                                             : settings.stepsAbove;
  return true;
}

void WheelCollider::EndStep(float dt, Rigidbody* body) {
  if (grounded_) {
    const Contact& contact = contact_;
    const TyreResult& result = contact.result;
    RecordHit(contact.ground, contact.forward, contact.sideways, contact.tyre.load, result);
    // 5. Forces: the spring up and the tyre along the ground, on the body and against the
    // ground.
    if (body && body->IsInWorld() && !body->IsKinematic()) {
      const Vector3 force =
          contact.up * contact.tyre.load +
          (contact.forward * result.forwardImpulse + contact.sideways * result.sidewaysImpulse) /
              dt;
      body->AddForceAtPosition(force, contact.at);
      if (contact.groundBody && !contact.groundBody->IsKinematic()) {
        contact.groundBody->AddForceAtPosition(-force, contact.at);
      }
    }
    // The ground's pointers served this step only.
    contact_.ground.collider = nullptr;
    contact_.groundBody = nullptr;
  }
  // 6. Spin, for the pose: once per step, in the air or on the ground.
  spinAngle_ = Mathf::RemainderOfTurn(spinAngle_ + angularVelocity_ * Mathf::Rad2Deg * dt);
}

bool WheelCollider::FindGround(const Vector3& top, const Vector3& down, const Rigidbody* body,
                               const NearbyObjects* nearby, Ground& ground) const {
  const float reach = GetSuspensionDistance() + GetRadius();
  const btVector3 from = ToBullet(top);
  const btVector3 to = ToBullet(top + down * reach);
  GroundProbe probe(body, GetGameObject().GetLayer());
  if (nearby) {
    CastRay(*nearby, from, to, probe);
  } else {
    CastRay(PhysicsWorld::Get().Bullet(), from, to, probe);
  }
  if (!probe.collider_) return false;
  ground.collider = probe.collider_;
  ground.distance = probe.m_closestHitFraction * reach;
  ground.point = top + down * ground.distance;
  ground.normal = FromBullet(probe.normal.normalized());
  return true;
}

float WheelCollider::SuspensionLoad(const Ground& ground, const Vector3& up,
                                    float compressionSpeed) {
  // At the target share of the travel the spring carries the wheel's sprung weight, and from
  // there it pushes back by its rate, so a car at rest stands at its target position whatever
  // the spring rate (soft settings would otherwise sink it onto its body). The damper works on
  // the speed at which the body closes on the ground (taken now, not from the last step, so it
  // never lags).
  const float travel = GetSuspensionDistance();
  const JointSpring& spring = GetSuspensionSpring();
  const float compression = std::clamp(travel + GetRadius() - ground.distance, 0.f, travel);
  compression_ = compression;
  const float sprungWeight = sprungMass_ * std::max(0.f, -Vector3::Dot(Physics::GetGravity(), up));
  return std::max(0.f, sprungWeight +
                           spring.spring * (compression - spring.targetPosition * travel) +
                           spring.damper * compressionSpeed);
}

void WheelCollider::ContactFrame(const Vector3& normal, const Vector3& up, Vector3& forward,
                                 Vector3& sideways) {
  // The heading turned by the steering about the wheel's up axis (positive to the right), laid
  // into the ground plane. The turn's sine and cosine change only with the steer angle.
  if (GetSteerAngle() != turnAngle_) {
    turnAngle_ = GetSteerAngle();
    turnCos_ = std::cos(turnAngle_ * Mathf::Deg2Rad);
    turnSin_ = std::sin(turnAngle_ * Mathf::Deg2Rad);
  }
  const Transform& transform = GetTransform();
  const Vector3 straight = transform.Forward();
  const Vector3 heading = straight * turnCos_ + Vector3::Cross(up, straight) * turnSin_;
  forward = Vector3::ProjectOnPlane(heading, normal).Normalized();
  if (forward.SqrMagnitude() == 0.f) forward = heading;
  sideways = Vector3::Cross(normal, forward);
}

void WheelCollider::SetTyreMasses(TyreState& tyre, const Rigidbody* body, float sprungMass,
                                  const Vector3& at, const Vector3& forward,
                                  const Vector3& sideways) {
  // This wheel's share of the body, as felt at the contact along each direction. A wheel with no
  // share moves nothing (and a kinematic body's infinite mass times 0 is no mass).
  const float share = body && body->GetMass() > 0.f ? sprungMass / body->GetMass() : 0.f;
  if (!(share > 0.f)) {
    tyre.forwardMass = tyre.sidewaysMass = sprungMass;
    return;
  }
  body->GetEffectiveMasses(at, forward, sideways, tyre.forwardMass, tyre.sidewaysMass);
  tyre.forwardMass *= share;
  tyre.sidewaysMass *= share;
}

void WheelCollider::RecordHit(const Ground& ground, const Vector3& forward, const Vector3& sideways,
                              float load, const TyreResult& result) {
  hit_.point = ground.point;
  hit_.normal = ground.normal;
  hit_.forwardDir = forward;
  hit_.sidewaysDir = sideways;
  hit_.force = load;
  hit_.forwardSlip = result.forwardSlip;
  hit_.sidewaysSlip = result.sidewaysSlip;
  // A new handle only when the ground changed (a handle copy is not free).
  if (hit_.collider.Get() != ground.collider) hit_.collider = ground.collider;
}

}  // namespace vex
