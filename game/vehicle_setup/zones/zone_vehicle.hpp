#pragma once

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/vehicle/core/car_controller.hpp"

namespace vex {

// The vehicle a collider belongs to: the car controller on it or above it, or none.
inline TORV_CarController* VehicleOf(const Collider& collider) {
  return collider.GetGameObject().GetComponentInParent<TORV_CarController>(true);
}

}  // namespace vex
