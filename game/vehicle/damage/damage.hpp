#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// The vehicle's damage; what the customization asks of it is a repair.
class TORV_Damage : public TORV_Component {
 public:
  ~TORV_Damage() override;

  // A repair asked for; the damage works it off.
  bool repairNow = false;
};

}  // namespace vex
