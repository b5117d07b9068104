/*
 * Drains the nitro timer and boosts engine torque while nitro is in use, then refills it after a
 * pause, and publishes the remaining share.
 */
#include "game/vehicle/addons/nos.hpp"

#include <algorithm>

#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {

bool TORV_Nos::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetNos(this);
  return true;
}

void TORV_Nos::Update() {
  TORV_CarController* car = carController.Get();
  TORV_Engine* engine = car ? car->Engine() : nullptr;
  if (!engine) return;
  const float dt = Time::DeltaTime();
  nosInUse = car->driverNos >= kInputThreshold && engine->engineRunning &&
             car->appliedThrottle >= kInputThreshold;
  // At or below this floor nitro counts as unused even if held, so the pause can run out.
  if (nosTimer > kMinimumLeft) {
    if (nosInUse) {
      regenerateTimer = 0.f;
      nosTimer = std::max(nosTimer - dt, 0.f);
      engine->MultiplyTorque(torqueMultiplier);
    }
  } else {
    nosInUse = false;
  }
  // Use resets this timer, so with the defaults refilling starts about 2 s after the last boost.
  if (regenerateTimer < regenerateTime) regenerateTimer += dt;
  if (regenerateTimer >= regenerateTime) nosTimer += dt * regenerateRate;
  nosTimer = std::clamp(nosTimer, 0.f, durationTime);
  nosAmount = durationTime > 0.f ? nosTimer / durationTime : 0.f;
}

}  // namespace vex
