/*
 * Hangs a body from a fixed anchor and pushes it every physics step. The base class does the
 * set-up in Start and calls Push from FixedUpdate; the subclasses differ only in the force or
 * torque they add.
 */
#include "game/vehicle_setup/helpers/joint_movers.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

void TORV_JointMover::Reset() {
  // An existing pivot is kept, so resetting twice does not create a second one.
  if (pivot) return;
  RegisterPackageTexts();
  GameObject* made = GameObject::Create(Texts::Get(PackageTexts::kPivotName), &GetTransform());
  made->GetTransform().SetLocalPosition(Vector3::Zero());
  pivot = &made->GetTransform();
}

void TORV_JointMover::Start() {
  body = GetGameObject().GetComponent<Rigidbody>();
  RegisterPackageTexts();
  const Transform* at = pivot.Get();
  // The anchor is created with a world pose and no parent, so it stays put while the body moves.
  GameObject* anchor =
      GameObject::Create(Texts::Get(PackageTexts::kAnchorPrefix) + GetGameObject().GetName(),
                         at ? at->GetPosition() : GetTransform().GetPosition(),
                         at ? at->GetRotation() : GetTransform().GetRotation());
  auto* anchorBody = anchor->AddComponent<Rigidbody>();
  // Kinematic and without gravity, the anchor cannot be dragged along by the joint.
  anchorBody->SetKinematic(true);
  anchorBody->SetUseGravity(false);
  if (auto* joint = GetGameObject().GetComponent<ConfigurableJoint>()) {
    // Automatic anchoring goes off first, so that it does not replace the zero anchor set below.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(anchorBody);
    joint->SetConnectedAnchor(Vector3::Zero());
    return;
  }
  LogVehicleText(LogLevel::Warning, PackageTexts::kMoverWithoutJoint, this,
                 GetGameObject().GetName());
  // Only a mover that depends on its joint switches itself off; the others go on pushing a free
  // body.
  if (!WorksWithoutJoint()) SetEnabled(false);
}

void TORV_JointMover::FixedUpdate() {
  if (Rigidbody* moved = body.Get()) Push(*moved, Time::ScaledTime());
}

void TORV_JointOscillator::Push(Rigidbody& moved, float time) {
  // Acceleration mode ignores mass, so an amplitude of 2 peaks at 2 m/s² for light and heavy
  // bodies alike. The direction is in the body's own space and turns with it.
  moved.AddRelativeForce(direction * amplitude * std::sin(time * frequency),
                         ForceMode::Acceleration);
}

void TORV_JointLift::Push(Rigidbody& moved, float time) {
  moved.AddRelativeForce(Vector3{0.f, 1.f, 0.f} * amplitude * std::sin(time * frequency),
                         ForceMode::Acceleration);
}

void TORV_JointRotator::Push(Rigidbody& moved, float /*time*/) {
  moved.AddRelativeTorque(axis * speed, ForceMode::Acceleration);
}

}  // namespace vex
