/*
 * Sets the lower and upper limits of all six axes to zero, leaving the two joint frames no
 * freedom.
 */
#include "engine/physics/fixed_joint.hpp"

namespace vex {

void FixedJoint::ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, float /*dt*/) {
  constraint.setLinearLowerLimit(btVector3(0, 0, 0));
  constraint.setLinearUpperLimit(btVector3(0, 0, 0));
  constraint.setAngularLowerLimit(btVector3(0, 0, 0));
  constraint.setAngularUpperLimit(btVector3(0, 0, 0));
}

}  // namespace vex
