#pragma once

#include "game/vehicle/core/car_controller.hpp"

namespace vex {

// The part of `component`'s vehicle that `read` (an accessor of the vehicle root) gives; none
// when the component belongs to no vehicle.
template <class Part>
Part* TORV_VehiclePart(TORV_Component& component, Part* (TORV_MainComponent::*read)()) {
  TORV_CarController* vehicle = component.CarController();
  return vehicle ? (vehicle->*read)() : nullptr;
}

}  // namespace vex
