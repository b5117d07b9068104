/*
 * Switches three effect objects at a car's exhaust on and off. Bind subscribes to the car's boost
 * event, which drives the trails and flame through OnBoostChanged, while Backfire lights the flash
 * and Update counts it down. The two paths share no state, so a gear shift during a boost leaves
 * the boost flame alone.
 */
#include "game/driving_ui/exhaust_fire.hpp"

#include "engine/time/time.hpp"
#include "game/driving_ui/camera_controller.hpp"
#include "game/race/common/player_car_interface.hpp"

namespace vex {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* held = object.Get()) held->SetActive(shown);
}

}  // namespace

void VEXExhaustFire::Bind(IPlayerCar& car) {
  // Without this the previous car would go on driving these effects after a new binding.
  if (IPlayerCar* previous = car_.Get()) previous->BoostChanged().Remove(boostListener_);
  car_ = Ref<IPlayerCar>(&car);
  boostListener_ = car.BoostChanged().Add(this, &VEXExhaustFire::OnBoostChanged);
  Show(flash, false);
  SetBoostEffects(false);
}

void VEXExhaustFire::OnDestroy() {
  if (IPlayerCar* car = car_.Get()) car->BoostChanged().Remove(boostListener_);
}

void VEXExhaustFire::OnEnable() {
  // The countdown stops while disabled, so a flash cut off halfway is cleared here.
  Show(flash, false);
  flashLeft_ = 0.f;
}

void VEXExhaustFire::Update() {
  if (flashLeft_ <= 0.f) return;
  // Unscaled time lets the flash end even when game time is slowed or stopped.
  flashLeft_ -= Time::UnscaledDeltaTime();
  if (flashLeft_ <= 0.f) Show(flash, false);
}

void VEXExhaustFire::OnBoostChanged(bool on) {
  using View = VEXCameraController::View;
  const IPlayerCar* car = car_.Get();
  const int view = car ? car->GetCameraView() : 0;
  const bool fromInside =
      view == static_cast<int>(View::Interior) || view == static_cast<int>(View::Hood);
  SetBoostEffects(on && !fromInside);
}

void VEXExhaustFire::SetBoostEffects(bool on) {
  Show(trails, on);
  Show(boost, on);
}

void VEXExhaustFire::Backfire() {
  if (!GetGameObject().IsActiveInHierarchy()) return;
  Show(flash, true);
  flashLeft_ = kFlashTime;  // a second shift restarts the flash's time
}

bool VEXExhaustFire::IsFlameShown() const {
  const GameObject* shown = flash.Get();
  return shown && shown->IsActiveSelf();
}

}  // namespace vex
