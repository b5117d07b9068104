/*
 * Fills a vehicle's axle list from the container's child objects, and puts the container in the
 * main component's slot on registration.
 */
#include "game/vehicle/core/axles.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/main_component.hpp"

namespace vex {

void TORV_Axles::FillAxleList() {
  for (TORV_Axle* axle : GetGameObject().GetComponentsInChildren<TORV_Axle>(true)) {
    axleList.emplace_back(axle);
  }
}

bool TORV_Axles::RegisterInto(TORV_MainComponent& car) {
  car.axles = this;
  return true;
}

}  // namespace vex
