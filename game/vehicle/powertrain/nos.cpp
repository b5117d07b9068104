/*
 * Puts the component into the nitro slot of the car's add-ons container, and refuses registration
 * while the car has none.
 */
#include "game/vehicle/powertrain/nos.hpp"

#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"

namespace vex {

bool TORV_Nos::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->nitro = this;
  return true;
}

}  // namespace vex
