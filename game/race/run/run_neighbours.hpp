#pragma once

#include <string>

#include "engine/core/ref.hpp"

namespace vex {

// The sky of the driving scene, which can darken the sun while the car drives through a tunnel.
class RunSky {
 public:
  virtual ~RunSky() = default;
  static RunSky*& Hub();
  // Dark or back to normal; `evening` tells the sky which light it is dimming.
  virtual void RequestDark(bool dark, bool evening) = 0;
};

}  // namespace vex
