#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Shows the image on its object in shades of grey while enabled (locked cars, spent rewards).
class GrayscaleEffect final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }
};

}  // namespace vex
