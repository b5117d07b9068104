#include "game/vehicle_setup/ui/customization_target.hpp"

#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {

TORV_Customizer* TORV_CurrentCustomizer() {
  // Found, not made: a control must not bring a scene manager into a scene that has none.
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  TORV_CarController* vehicle = manager ? manager->currentVehicle.Get() : nullptr;
  return TORV_Customizer::Of(vehicle);
}

}  // namespace vex
