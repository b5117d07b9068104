#pragma once

#include "engine/core/behaviour.hpp"
#include "game/race/common/run_result.hpp"

namespace vex {

// The driver rating of the home menu, computed from the lifetime statistics and the newest open
// career level when the menu asks for it.
class DriverPointsCalculator : public Behaviour {
 public:
  DriverPointComponents Initialize() const;
};

}  // namespace vex
