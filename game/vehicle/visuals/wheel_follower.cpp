/*
 * Makes a part follow its wheel through a pivot placed between the two. Awake builds the pivot
 * under the physics wheel and hangs the part on it; LateUpdate then moves only the pivot, so the
 * part keeps its own offset below it.
 */
#include "game/vehicle/visuals/wheel_follower.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

void TORV_WheelFollower::Awake() {
  RegisterVehicleTexts();
  TORV_WheelCollider* wheel = followedWheel.Get();
  PhysicsWheel* physics = wheel ? wheel->GetPhysicsWheel() : nullptr;
  // Without a physics wheel there is nothing to hang the pivot on, so the follower reports the
  // object's name and switches itself off before any pivot is made.
  if (!physics) {
    Log::Write(LogLevel::Error,
               Texts::Get(EffectTexts::kNoFollowedWheel) + GetGameObject().GetName(), this);
    SetEnabled(false);
    return;
  }
  GameObject* pivot =
      GameObject::Create(Texts::Get(VehicleTexts::kWheelPivotPrefix) + GetGameObject().GetName());
  pivot->GetTransform().SetParent(&physics->GetTransform(), false);
  // The pivot is set to the physics wheel's own pose before the part is hung on it, and this pose
  // becomes the rest rotation.
  pivot->GetTransform().SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  GetTransform().SetParent(&pivot->GetTransform(), true);
  followerPivot = pivot;
  restRotation = pivot->GetTransform().GetLocalRotation();
}

void TORV_WheelFollower::LateUpdate() {
  TORV_WheelCollider* wheel = followedWheel.Get();
  GameObject* pivot = followerPivot.Get();
  if (!wheel || !pivot || !wheel->wheelModel) return;
  const PhysicsWheel* physics = wheel->GetPhysicsWheel();
  if (!physics) return;
  // Wheels left of the centre get mirrored angles: a camber of 3 leans the part by -3 at x = -0.8
  // and by 3 at x = 0.8. Steering is not mirrored.
  const float side = wheel->GetTransform().GetLocalPosition().x < 0.f ? -1.f : 1.f;
  // On the wheel model and half the suspension's travel up, in the physics wheel's space: one
  // write a frame.
  Transform& place = pivot->GetTransform();
  const Transform* parent = place.GetParent();
  const Vector3 model = parent ? parent->InverseTransformPoint(wheel->wheelModel->GetPosition())
                               : wheel->wheelModel->GetPosition();
  const Vector3 angles{side * wheel->caster, physics->GetSteerAngle(), side * wheel->camber};
  const Quaternion& rest = restRotation;
  // Exact comparison is enough here, as it only decides whether the kept turn can be used again.
  if (angles.x != turnedBy_.x || angles.y != turnedBy_.y || angles.z != turnedBy_.z ||
      rest.x != turnedFrom_.x || rest.y != turnedFrom_.y || rest.z != turnedFrom_.z ||
      rest.w != turnedFrom_.w) {
    turnedBy_ = angles;
    turnedFrom_ = restRotation;
    turn_ = restRotation * Quaternion::Euler(angles);
  }
  // A suspension distance of 0.2 lifts the pivot 0.1 above the wheel model.
  place.SetLocalPositionAndRotation(model + Vector3::Up() * physics->GetSuspensionDistance() * 0.5f,
                                    turn_);
}

}  // namespace vex
