#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// A trigger zone that asks the damage of a vehicle driving in to be repaired (the damage
// component repairs from its next frame on).
class TORV_RepairStation : public TORV_GenericComponent {
 protected:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vex
