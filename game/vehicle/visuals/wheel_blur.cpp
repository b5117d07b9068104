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
    materials_[j] = renderer->GetMaterial();
  }
}

void TORV_WheelBlur::SetBlur(std::size_t index, float amount) {
  if (Material* material = materials_[index].get()) {
    static const int property = Shader::PropertyToId(Texts::Get(EffectTexts::kBlurProperty));
    material->SetFloat(property, amount);
  }
}

void TORV_WheelBlur::Place(const Wheel& wheel) {
  TORV_WheelCollider& collider = *wheel.wheelCollider;
  MeshRenderer& disc = *wheel.blurredWheel;
  Transform* pivot = disc.GetTransform().GetParent();
  const PhysicsWheel* physics = collider.GetPhysicsWheel();
  const TORV_CarController* car = CarController();
  if (!pivot || !physics || !car || !collider.wheelModel) return;
  const Quaternion root = car->GetTransform().GetRotation();
  pivot->SetPositionAndRotation(
      collider.wheelModel->GetPosition(),
      root * Quaternion::Euler(wheel.wheelRPM * spinFactor, physics->GetSteerAngle(), 0.f));
  const Vector3 forward = root * Vector3::Forward();
  if (pivot->GetLocalPosition().x > 0.f) {
    pivot->SetLocalPosition(pivot->GetLocalPosition() + blurOffset);
    pivot->RotateAround(pivot->GetPosition(), forward, collider.camber);
    disc.GetTransform().SetLocalRotation(Quaternion::Euler(0.f, 180.f, 90.f));
  } else {
    pivot->SetLocalPosition(pivot->GetLocalPosition() - blurOffset);
    pivot->RotateAround(pivot->GetPosition(), forward, -collider.camber);
    disc.GetTransform().SetLocalRotation(Quaternion::Euler(0.f, 0.f, 90.f));
  }
  disc.GetTransform().SetLocalScale({blurScale, blurScale, blurScale});
}

void TORV_WheelBlur::Update() {
  const float dt = Time::DeltaTime();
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
    Place(wheel);
  }
}

void TORV_WheelBlur::ResetState() {
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    Wheel& wheel = wheels[i];
    if (!wheel.blurredWheel || !wheel.wheelCollider) continue;
    wheel.wheelRPM = 0.f;
    SetBlur(i, 0.f);
    Place(wheel);
  }
}

}  // namespace vex
