#pragma once

#include "game/vehicle_setup/customization/upgrade_component.hpp"

namespace vex {

// Level 1 switches the vehicle's nitro add-on on, level 0 off.
class TORV_NitroUpgrade : public TORV_UpgradeComponent {
 public:
  int MaxLevel() const override { return 1; }
  void Apply() override;
  void Restore() override;
};

}  // namespace vex
