/*
 * Sets repairNow on the damage of the vehicle that enters; a vehicle without damage is passed
 * over.
 */
#include "game/vehicle_setup/zones/repair_station.hpp"

#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {

void TORV_RepairStation::OnTriggerEnter(Collider& other) {
  TORV_CarController* vehicle = VehicleOf(other);
  if (!vehicle) return;
  if (TORV_Damage* damage = vehicle->Damage()) damage->repairNow = true;
}

}  // namespace vex
