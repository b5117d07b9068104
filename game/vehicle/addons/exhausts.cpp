/*
 * Registers the component with the vehicle's add-ons and rebuilds the exhaust list from the
 * vehicle's hierarchy on each request; without a controller the returned list is empty.
 */
#include "game/vehicle/addons/exhausts.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/particles/exhaust.hpp"

namespace vex {

bool TORV_Exhausts::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->SetExhausts(this);
  return true;
}

const std::vector<Ref<TORV_Exhaust>>& TORV_Exhausts::GetAllExhausts() {
  // Cleared first, so repeated calls don't pile up duplicates.
  exhausts.clear();
  if (TORV_CarController* car = CarController()) {
    for (TORV_Exhaust* exhaust : car->GetGameObject().GetComponentsInChildren<TORV_Exhaust>(true))
      exhausts.emplace_back(exhaust);
  }
  return exhausts;
}

}  // namespace vex
