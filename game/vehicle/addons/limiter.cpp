/*
 * Compares the vehicle's speed with the current gear's limit each frame and passes the result to
 * the engine as its external fuel cut.
 */
#include "game/vehicle/addons/limiter.hpp"

#include <cmath>

#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/settings/addon_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

bool TORV_Limiter::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetLimiter(this);
  return true;
}

void TORV_Limiter::SetUpForGearbox() {
  TORV_CarController* car = CarController();
  const TORV_Gearbox* gearbox = car ? car->Gearbox() : nullptr;
  if (!gearbox) {
    LogVehicleText(LogLevel::Error, AddonTexts::kLimiterWithoutGearbox, this,
                   GetGameObject().GetName());
    SetEnabled(false);
    return;
  }
  // Replaces limits entered earlier; the list is indexed by gear, so it needs one entry per ratio.
  limitSpeedAtGear.assign(gearbox->gearRatios.size(), kNoLimit);
}

void TORV_Limiter::ResetState() {
  limitingNow = false;
  TORV_CarController* car = carController.Get();
  if (TORV_Engine* engine = car ? car->Engine() : nullptr) engine->SetExternalFuelCut(false);
}

void TORV_Limiter::Update() {
  TORV_CarController* car = carController.Get();
  const TORV_Gearbox* gearbox = car ? car->Gearbox() : nullptr;
  if (!gearbox) return;
  // The absolute speed is compared below, so driving backwards is limited as well.
  const int gear = gearbox->currentGear;
  // A gear without an entry is not limited.
  limitingNow = gear >= 0 && gear < static_cast<int>(limitSpeedAtGear.size()) &&
                limitSpeedAtGear[gear] < std::abs(car->speed);
  // Sent every frame, false included, so the cut lifts as soon as the speed falls to the limit or
  // another gear allows it.
  if (TORV_Engine* engine = car->Engine()) engine->SetExternalFuelCut(limitingNow);
}

}  // namespace vex
