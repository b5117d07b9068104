/*
 * Turns the average sideways slip of the wheels into a roll angle in the physics step, then eases
 * an anchor object toward that angle every frame. The two halves meet in tiltAngles, which
 * FixedUpdate writes and Update reads. The anchor is looked up among the children, or created,
 * when it is first needed.
 */
#include "game/vehicle/powertrain/body_tilt.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/aero_dynamics.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// Refuses an item already in the list and reports that with false, so one removal is enough to
// take an item out again.
template <class T>
bool AddUnique(std::vector<Ref<T>>& list, T* item) {
  const Ref<T> entry(item);
  if (std::find(list.begin(), list.end(), entry) != list.end()) return false;
  list.push_back(entry);
  return true;
}

template <class T>
bool RemoveFrom(std::vector<Ref<T>>& list, T* item) {
  const auto found = std::find(list.begin(), list.end(), Ref<T>(item));
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

bool TORV_BodyTilt_Anchor::AddTransform(Transform* transform) {
  return AddUnique(transforms, transform);
}
bool TORV_BodyTilt_Anchor::AddComponent(TORV_Component* component) {
  return AddUnique(components, component);
}
bool TORV_BodyTilt_Anchor::RemoveTransform(Transform* transform) {
  return RemoveFrom(transforms, transform);
}
bool TORV_BodyTilt_Anchor::RemoveComponent(TORV_Component* component) {
  return RemoveFrom(components, component);
}
bool TORV_BodyTilt_Anchor::ClearAnchor() {
  transforms.clear();
  components.clear();
  return false;
}

// Registration needs the car's add-ons object; without one it fails and bodyTilt stays unset.
bool TORV_BodyTilt::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->bodyTilt = this;
  return true;
}

TORV_BodyTilt_Anchor* TORV_BodyTilt::GetAnchor() {
  if (!anchor) {
    anchor = GetGameObject().GetComponentInChildren<TORV_BodyTilt_Anchor>(true);
  }
  if (!anchor) {
    RegisterVehicleTexts();
    GameObject* created =
        GameObject::Create(Texts::Get(VehicleTexts::kBodyTiltAnchorName), &GetTransform());
    anchor = created->AddComponent<TORV_BodyTilt_Anchor>();
  }
  // Each call puts the anchor back at the centre of mass, which makes that the pivot of the lean.
  // Update skips this call once the anchor is known.
  TORV_CarController* car = carController.Get();
  if (TORV_AeroDynamics* aero = car ? car->AeroDynamics() : nullptr) {
    anchor->GetTransform().SetPosition(aero->GetCOM()->GetPosition());
  }
  return anchor.Get();
}

void TORV_BodyTilt::ResetState() {
  tiltAngles = Vector2(0.f, 0.f);
  targetRotation = Quaternion::Identity();
  // A reset straightens an existing anchor but does not create one.
  if (TORV_BodyTilt_Anchor* known = anchor.Get()) {
    known->GetTransform().SetLocalRotation(Quaternion::Identity());
  }
}

void TORV_BodyTilt::FixedUpdate() {
  TORV_CarController* car = carController.Get();
  float roll = 0.f;
  averageSidewaysSlip = 0.f;
  const std::vector<Ref<TORV_WheelCollider>>* wheels = car ? &car->AllWheelColliders() : nullptr;
  if (wheels && !wheels->empty()) {
    float sum = 0.f;
    for (const Ref<TORV_WheelCollider>& wheel : *wheels) {
      // An empty entry adds no slip but still counts in the division below, so it pulls the
      // average toward zero.
      if (wheel) sum += wheel->sidewaysSlip;
    }
    averageSidewaysSlip = sum / static_cast<float>(wheels->size());
    roll = -2.f * averageSidewaysSlip;
  }
  // With the default multiplier and limit, a slip of 0.4 gives -0.8 degrees, while 1.5 gives -3
  // and is held at -2. maxTiltAngle must not be negative, as std::clamp needs its bounds in order.
  roll = std::clamp(roll * tiltMultiplier, -maxTiltAngle, maxTiltAngle);
  // A NaN passes through the clamp, so it is caught here before it can reach the anchor's
  // rotation.
  tiltAngles = Vector2(std::isfinite(roll) ? roll : 0.f, 0.f);
}

void TORV_BodyTilt::Update() {
  targetRotation = Quaternion::Euler(tiltAngles.y, 0.f, tiltAngles.x);
  TORV_BodyTilt_Anchor* target = anchor ? anchor.Get() : GetAnchor();
  if (!target) return;
  Transform& transform = target->GetTransform();
  // Covers a share of the remaining angle each frame, a tenth of it at 0.02 s, so the lean slows
  // as it nears the target.
  transform.SetLocalRotation(
      Quaternion::Slerp(transform.GetLocalRotation(), targetRotation, Time::DeltaTime() * 5.f));
}

}  // namespace vex
