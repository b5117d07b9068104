#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle_setup/customization/upgrade_component.hpp"

namespace vex {

// Raises the brake torque of every axle, each from its own value: a rear axle that brakes
// less than the front keeps its share at every level.
class TORV_BrakeUpgrade : public TORV_UpgradeComponent {
 public:
  // One axle's own brake torque, taken the first time the axle is tuned.
  struct AxleDefault {
    Ref<TORV_Axle> axle;
    float maxBrakeTorque = 0.f;
  };

  void Apply() override;
  void Restore() override;

  std::vector<AxleDefault> defaultValues;
  float efficiency = 1.2f;

 private:
  float DefaultOf(TORV_Axle& axle);
};

}  // namespace vex
