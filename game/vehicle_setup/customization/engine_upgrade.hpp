#pragma once

#include "game/vehicle_setup/customization/upgrade_component.hpp"

namespace vex {

// Raises the engine's maximum torque.
class TORV_EngineUpgrade : public TORV_ScalingUpgrade {
 public:
  void Apply() override;
  void Restore() override;

 protected:
  // The vehicle may lose its engine at any time: the upgrade then switches itself off.
  void Update() override;
};

}  // namespace vex
