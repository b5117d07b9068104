/*
 * Runs the life of a panel that hangs on a joint: locked, then loose, then detached, and back
 * again through Repair. Awake remembers the full strength and the joint's settings before it locks
 * the joint, and everything later depends on that memory: loosening gives the motions back from it
 * and Repair rebuilds the joint from it. TakeDamage lowers the strength and CheckJoint turns the
 * new value into a change of the joint. Once `broken` is set, damage and torque are ignored until
 * Repair clears it.
 */
#include "game/vehicle/damage/detachable_part.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

// Looks the component up only while the reference is empty, so a part that has lost its joint
// yields null here, and callers test for that.
ConfigurableJoint* TORV_DetachablePart::Joint() {
  if (!joint) joint = GetGameObject().GetComponent<ConfigurableJoint>();
  return joint.Get();
}

void TORV_DetachablePart::SetJoint(ConfigurableJoint* value) {
  joint = value;
}

Rigidbody* TORV_DetachablePart::PartRigidbody() {
  if (!partRigidbody) partRigidbody = GetGameObject().GetComponent<Rigidbody>();
  return partRigidbody.Get();
}

void TORV_DetachablePart::CollectColliders() {
  partColliders.clear();
  for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>(true)) {
    partColliders.emplace_back(collider);
  }
}

void TORV_DetachablePart::Awake() {
  TORV_Component::Awake();
  originalStrength = strength;
  CollectColliders();
  // The panel leaves its own vehicle's body alone.
  const int vehicleLayer = LayerMask::NameToLayer(Settings().TORVLayer);
  const std::uint32_t vehicleMask = LayerMask::Of(vehicleLayer);
  for (const Ref<Collider>& collider : partColliders) {
    // The layer is added to those already excluded, so exclusions set up on a collider stay in
    // force.
    collider->SetExcludeLayers(collider->GetExcludeLayers() | vehicleMask);
  }
  Rigidbody* body = PartRigidbody();
  if (centerOfMass && body) {
    // The body takes its centre of mass in the part's own space, while the marker gives a world
    // position.
    body->SetCenterOfMass(GetTransform().InverseTransformPoint(centerOfMass->GetPosition()));
  }
  ConfigurableJoint* hinge = Joint();
  if (!hinge) {
    LogVehicleText(LogLevel::Warning, AddonTexts::kPartWithoutJoint, this,
                   GetGameObject().GetName());
    // Without a joint there is nothing to loosen or release; being disabled also makes TakeDamage
    // ignore hits.
    SetEnabled(false);
    return;
  }
  // Must come before the lock. Stored afterwards, the properties would hold the locked motions,
  // and CheckJoint would have no free ones to give back.
  StoreJointProperties();
  if (lockAtStart) TORV_Joint::LockPart(*hinge);
}

void TORV_DetachablePart::StoreJointProperties() {
  jointProperties = TORV_Joint();
  if (ConfigurableJoint* hinge = Joint()) jointProperties.GetProperties(*hinge);
}

void TORV_DetachablePart::TakeDamage(float amount) {
  if (!IsEnabled() || broken) return;
  // With the default values a hit of 10 takes 50 and leaves 50, which is the loose point; a second
  // one leaves 0, the detach point. Strength does not fall below 0.
  strength = std::max(0.f, strength - amount * kStrengthPerDamage);
  CheckJoint();
}

void TORV_DetachablePart::CheckJoint() {
  if (broken) return;
  ConfigurableJoint* hinge = Joint();
  // Tested before the loose point, because a strength low enough to detach usually meets the loose
  // condition too. A part that is not detachable falls through and stays loose even at strength 0.
  if (isDetachable && strength <= static_cast<float>(detachPoint)) {
    if (!hinge) return;
    broken = true;
    TORV_Joint::ReleasePart(*hinge);
    // The part leaves the vehicle's hierarchy but keeps its place in the world, so it falls from
    // where it hung.
    GetTransform().SetParent(nullptr, true);
    StartRoutine(DeactivateAfterDelay(deactivateAfter));
  } else if (strength <= static_cast<float>(loosePoint) && hinge) {
    hinge->SetAngularXMotion(jointProperties.angularXMotion);
    hinge->SetAngularYMotion(jointProperties.angularYMotion);
    hinge->SetAngularZMotion(jointProperties.angularZMotion);
    hinge->SetXMotion(jointProperties.xMotion);
    hinge->SetYMotion(jointProperties.yMotion);
    hinge->SetZMotion(jointProperties.zMotion);
  }
}

void TORV_DetachablePart::Update() {
  // The torque's length is compared squared, so 1e-10 stands for a length of 0.00001; the default
  // zero torque ends here.
  if (broken || addTorqueAfterLoose.SqrMagnitude() < 1e-10f ||
      strength > static_cast<float>(loosePoint)) {
    return;
  }
  Rigidbody* body = PartRigidbody();
  if (!body) return;
  // Speed along the part's own z axis, negative when moving backwards, which reverses the torque.
  // At 20 forwards a setting of (1, 0, 0) becomes (20, 0, 0).
  const float forward = GetTransform().InverseTransformDirection(body->GetVelocity()).z;
  body->AddRelativeTorque(addTorqueAfterLoose * forward);
}

Routine TORV_DetachablePart::DeactivateAfterDelay(float seconds) {
  co_await WaitSeconds{seconds};
  // Repair may have run during the wait; a part that is whole again stays active.
  if (broken) GetGameObject().SetActive(false);
}

void TORV_DetachablePart::Repair() {
  strength = originalStrength;
  broken = false;
  ConfigurableJoint* hinge = Joint();
  if (!hinge) {
    hinge = GetGameObject().AddComponent<ConfigurableJoint>();
    joint = hinge;
  }
  // The stored properties carry the unlocked motions, so the lock has to follow them or the
  // repaired panel would hang loose.
  jointProperties.SetProperties(*hinge);
  TORV_Joint::LockPart(*hinge);
  if (Rigidbody* body = PartRigidbody()) {
    // Back in place at rest: what it gathered while hanging loose or falling does not carry over.
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
  }
  if (!GetGameObject().IsActiveSelf()) GetGameObject().SetActive(true);
  StartRoutine(Fix());
}

Routine TORV_DetachablePart::Fix() {
  co_await NextFixedStep{};
  // The body is fetched anew after each wait, since it may have gone in the meantime.
  if (Rigidbody* body = PartRigidbody())
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  co_await NextFixedStep{};
  if (Rigidbody* body = PartRigidbody()) body->SetInterpolation(RigidbodyInterpolation::None);
}

// Can be run again: an existing marker, joint or collider list is kept, while the joint's
// connection and the body's values are set afresh.
void TORV_DetachablePart::SetUpPart() {
  if (!centerOfMass) {
    GameObject* marker =
        GameObject::Create(Texts::Get(AddonTexts::kPartCenterOfMassName), &GetTransform());
    marker->GetTransform().SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    centerOfMass = &marker->GetTransform();
  }
  ConfigurableJoint* hinge = Joint();
  if (!hinge) {
    hinge = GetGameObject().AddComponent<ConfigurableJoint>();
    joint = hinge;
  }
  // The vehicle's body: the first body above the part's own.
  if (Transform* parent = GetTransform().GetParent()) {
    hinge->SetConnectedBody(parent->GetGameObject().GetComponentInParent<Rigidbody>(true));
  }
  hinge->SetMassScale(1.f);
  hinge->SetConnectedMassScale(0.f);
  if (Rigidbody* body = PartRigidbody()) {
    body->SetMass(10.f);
    body->SetDrag(0.f);
    body->SetAngularDrag(0.05f);
    body->SetInterpolation(RigidbodyInterpolation::None);
    body->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
  }
  if (partColliders.empty()) CollectColliders();
}

}  // namespace vex
