/*
 * Burns fuel each frame while the engine runs and kills the engine once the tank is dry, if
 * stopEngine is set.
 */
#include "game/vehicle/addons/fuel_tank.hpp"

#include <algorithm>

#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {

bool TORV_FuelTank::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetFuelTank(this);
  return true;
}

void TORV_FuelTank::Start() {
  // The starting fill becomes the capacity, replacing whatever capacity was set before.
  fuelTankCapacity = fuelTankFillAmount;
}

void TORV_FuelTank::Refuel(float litersPerSecond) {
  fuelTankFillAmount =
      std::min(fuelTankFillAmount + Time::DeltaTime() * litersPerSecond, fuelTankCapacity);
}

void TORV_FuelTank::Update() {
  // A tank without capacity reads as empty rather than as a division by zero.
  fuelTankFillAmountNormalized =
      fuelTankCapacity > 0.f ? std::clamp(fuelTankFillAmount / fuelTankCapacity, 0.f, 1.f) : 0.f;
  TORV_CarController* car = carController.Get();
  TORV_Engine* engine = car ? car->Engine() : nullptr;
  if (!engine || !engine->engineRunning) return;
  // At 3000 RPM, 20 base litres and a 0.02 s frame this gives 60; kScale then takes 0.0006 from
  // the tank.
  consumedLiters = Time::DeltaTime() * engine->engineRPM * baseLitersPerHour * kConsumption;
  fuelTankFillAmount -= consumedLiters * kScale;
  if (fuelTankFillAmount < 0.f) {
    fuelTankFillAmount = 0.f;
    if (stopEngine) engine->KillEngine();
  }
}

}  // namespace vex
