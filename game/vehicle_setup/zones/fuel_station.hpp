#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// A trigger zone that fills the tank of a vehicle standing in it, `refuelRate` litres a second.
class TORV_FuelStation : public TORV_GenericComponent {
 public:
  float refuelRate = 1.f;

 protected:
  void OnTriggerStay(Collider& other) override;

 private:
  // The tanks filled in this physics step: a vehicle stays in the zone with each of its
  // colliders, and is filled once.
  std::vector<Ref<TORV_FuelTank>> filledThisStep_;
  float filledAt_ = -1.f;
};

}  // namespace vex
