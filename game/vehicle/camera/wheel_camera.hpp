#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

class Routine;

// The vehicle camera's mount beside a wheel.
class TORV_WheelCamera : public TORV_Component {
 public:
  // Switches the point's body, if any, to no interpolation for one physics step and back.
  void Settle();

 private:
  Routine SettleRoutine();
};

}  // namespace vex
