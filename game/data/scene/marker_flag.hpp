#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Marks a scene object; the flag is set in the scene and read by whoever looks for the marker.
class MarkerFlag : public Behaviour {
 public:
  bool flag = false;
};

}  // namespace vex
