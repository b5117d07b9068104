#pragma once

#include "game/vehicle_setup/customization/upgrade_component.hpp"

namespace vex {

// Lowers the differential's final drive ratio for a higher top speed: at the top level it
// reaches 1 - 0.4 × (efficiency - 1) times the vehicle's own, and never less than 0.6 times.
class TORV_SpeedUpgrade : public TORV_ScalingUpgrade {
 public:
  // The lowest share of the vehicle's own ratio, reached at efficiency 2 and above.
  static constexpr float kLowestRatioShare = 0.6f;

  void Apply() override;
  void Restore() override;
};

}  // namespace vex
