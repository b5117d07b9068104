#pragma once

#include "game/vehicle_setup/customization/upgrade_component.hpp"

namespace vex {

class TORV_Stability;

// Raises the stability aids' traction and steering helpers. Each helper is scaled from its own
// value, so that level 0 leaves the vehicle's tuning as it came.
class TORV_HandlingUpgrade : public TORV_ScalingUpgrade {
 public:
  void Apply() override;
  void Restore() override;

  // The steering helper's own strength; `defaultValue` is the traction helper's.
  float steerDefaultValue = -1.f;

 protected:
  // The vehicle may lose its stability aids at any time: the upgrade then switches itself off.
  void Update() override;

 private:
  void TakeDefaults(const TORV_Stability& stability);
};

}  // namespace vex
