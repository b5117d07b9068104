/*
 * Relays a toggle's value to the package API; with no vehicle set, neither on nor off does
 * anything.
 */
#include "game/vehicle_setup/ui/ui_player_vehicle_toggle.hpp"

#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/api/package_api.hpp"

namespace vex {

void TORV_UI_PlayerVehicleToggle::Toggle(bool on) {
  TORV_CarController* car = vehicle.Get();
  if (!car) return;
  if (on) {
    TORV_PackageAPI::SetPlayerVehicle(car, false);
  } else {
    TORV_PackageAPI::ClearPlayerVehicle();
  }
}

}  // namespace vex
