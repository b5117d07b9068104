#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// One exhaust pipe of the vehicle, listed by the exhausts add-on for the vehicle's sound.
class TORV_Exhaust : public TORV_Component {
 public:
  // The pipe pops (backfire flames) this frame.
  bool popping = false;
};

}  // namespace vex
