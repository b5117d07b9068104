#include "game/vehicle/visuals/wheel_blur.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/shader.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/visuals/effect_template.hpp"
#include "game/vehicle_setup/settings/effect_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {

bool TORV_WheelBlur::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetWheelBlur(this);
  return true;
}

void TORV_WheelBlur::Start() {
  CreateBlurredWheels();
}

void TORV_WheelBlur::DestroyBlurredWheels() {
  for (const Ref<GameObject>& disc : discs_) {
    if (disc) Object::Destroy(disc.Get());
  }
  discs_.clear();
}

void TORV_WheelBlur::CreateBlurredWheels() {
  DestroyBlurredWheels();
  TORV_CarController* car = CarController();
  if (!car) return;
  const std::vector<TORV_WheelCollider*> found =
      car->GetGameObject().GetComponentsInChildren<TORV_WheelCollider>(false);
  if (found.empty()) return;
  wheels.assign(found.size(), Wheel());
  blurAmounts.assign(found.size(), 0.f);
  materials_.assign(found.size(), nullptr);
  for (std::size_t j = 0; j < found.size(); ++j) {
    Wheel& wheel = wheels[j];
    wheel.wheelCollider = found[j];
    // A missing template is told once, at the first wheel.
    if (j > 0 && discs_.empty()) continue;
    GameObject* disc = TORV_EffectTemplate::Instantiate(
        Settings().wheelBlur, GetGameObject(), "wheelBlur", found[j]->GetGameObject().GetName());
    if (!disc) continue;
    disc->GetTransform().SetParent(&GetTransform(), false);
    disc->GetTransform().SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    discs_.emplace_back(disc);
    auto* renderer = disc->GetComponentInChildren<MeshRenderer>(true);
    if (!renderer) continue;
    if (blurMaterial) renderer->SetSharedMaterial(blurMaterial);
    wheel.blurredWheel = renderer;
    // At the blur's scale from the start: until its first placing the disc would measure many
    // times the car's size (the vehicle camera fits its distance to the car's bounds).
    renderer->GetTransform().SetLocalScale({blurScale, blurScale, blurScale});
    materials_[j] = renderer->GetMaterial();
  }
}

void TORV_WheelBlur::SetBlur(std::size_t index, float amount) {
  if (Material* material = materials_[index].get()) {
    static const int property = Shader::PropertyToId(Texts::Get(EffectTexts::kBlurProperty));
    material->SetFloat(property, amount);
  }
}

void TORV_WheelBlur::Place(Wheel& wheel, const Quaternion& rootInHere) {
  TORV_WheelCollider& collider = *wheel.wheelCollider;
  Transform& disc = wheel.blurredWheel->GetTransform();
  Transform* pivot = disc.GetParent();
  const PhysicsWheel* physics = collider.GetPhysicsWheel();
  if (!pivot || !physics || !collider.wheelModel) return;
  // The pivot sits on the wheel model, turned as the vehicle with the wheel's spin and steering,
  // pushed outwards and leant by the camber about the vehicle's forward axis through its own
  // place; all worked out in this object's space and written once.
  Vector3 place = GetTransform().InverseTransformPoint(collider.wheelModel->GetPosition());
  const bool right = place.x > 0.f;
  place = right ? place + blurOffset : place - blurOffset;
  // The lean and the steering change far less often than the spin: their turn is kept until
  // either does (Euler(spin, steer, 0) is the steer about up after the spin about right).
  const float camber = right ? collider.camber : -collider.camber;
  const float steer = physics->GetSteerAngle();
  if (camber != wheel.leanedCamber || steer != wheel.leanedSteer) {
    wheel.leanedCamber = camber;
    wheel.leanedSteer = steer;
    wheel.leanAndSteer = Quaternion::AngleAxis(camber, Vector3::Forward()) *
                         Quaternion::AngleAxis(steer, Vector3::Up());
  }
  pivot->SetLocalPositionAndRotation(
      place, rootInHere * wheel.leanAndSteer *
                 Quaternion::AngleAxis(wheel.wheelRPM * spinFactor, Vector3::Right()));
  // The disc faces out of its side at the blur's scale; written only when either changes.
  const int side = right ? 1 : -1;
  if (wheel.facing != side || wheel.scale != blurScale) {
    wheel.facing = side;
    wheel.scale = blurScale;
    disc.SetLocalRotation(right ? Quaternion::Euler(0.f, 180.f, 90.f)
                                : Quaternion::Euler(0.f, 0.f, 90.f));
    disc.SetLocalScale({blurScale, blurScale, blurScale});
  }
}

Quaternion TORV_WheelBlur::RootInHere() {
  const TORV_CarController* car = CarController();
  const Quaternion root = car ? car->GetTransform().GetRotation() : Quaternion::Identity();
  return Quaternion::Inverse(GetTransform().GetRotation()) * root;
}

void TORV_WheelBlur::Update() {
  const float dt = Time::DeltaTime();
  const Quaternion rootInHere = RootInHere();
  // The disc's angle repeats every full turn of it: the count of degrees is kept within one.
  const float period = spinFactor != 0.f ? std::abs(360.f / spinFactor) : 0.f;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    Wheel& wheel = wheels[i];
    if (!wheel.blurredWheel || !wheel.wheelCollider) continue;
    const PhysicsWheel* physics = wheel.wheelCollider->GetPhysicsWheel();
    if (!physics) continue;
    const float rpm = physics->GetRpm();
    wheel.wheelRPM += dt * rpm * 6.f / 5.f;
    if (period > 0.f) wheel.wheelRPM = std::fmod(wheel.wheelRPM, period);
    blurAmounts[i] +=
        (std::abs(rpm / 2000.f) - blurAmounts[i]) * std::clamp(dt * blurSmoothness, 0.f, 1.f);
    SetBlur(i, blurAmounts[i]);
    Place(wheel, rootInHere);
  }
}

void TORV_WheelBlur::ResetState() {
  const Quaternion rootInHere = RootInHere();
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    Wheel& wheel = wheels[i];
    if (!wheel.blurredWheel || !wheel.wheelCollider) continue;
    wheel.wheelRPM = 0.f;
    SetBlur(i, 0.f);
    Place(wheel, rootInHere);
  }
}

}  // namespace vex
