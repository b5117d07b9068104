#pragma once

#include "engine/physics/joint.hpp"

namespace vex {

// Holds this body in its pose relative to the connected body (or the world).
class FixedJoint final : public Joint {
 protected:
  void ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float dt) override;
};

}  // namespace vex
