/*
 * Refuels the tank of each vehicle inside, once per physics step however many of its colliders
 * report.
 */
#include "game/vehicle_setup/zones/fuel_station.hpp"

#include <algorithm>

#include "engine/time/time.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {

void TORV_FuelStation::OnTriggerStay(Collider& other) {
  TORV_CarController* vehicle = VehicleOf(other);
  if (!vehicle) return;
  TORV_OtherAddons* addons = vehicle->OtherAddons();
  if (!addons || !vehicle->Damage()) return;
  TORV_FuelTank* tank = addons->GetFuelTank();
  if (!tank) return;
  // A changed fixed time marks a new step and empties the list. A car with three colliders inside
  // then refuels on the first call, and the other two return at the search.
  if (Time::FixedTime() != filledAt_) {
    filledAt_ = Time::FixedTime();
    filledThisStep_.clear();
  }
  const Ref<TORV_FuelTank> entry(tank);
  if (std::find(filledThisStep_.begin(), filledThisStep_.end(), entry) != filledThisStep_.end())
    return;
  filledThisStep_.push_back(entry);
  tank->Refuel(refuelRate);
}

}  // namespace vex
