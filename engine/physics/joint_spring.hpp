#pragma once

namespace vex {

// A spring and damper toward a target: the wheel's suspension (target 0..1 of the travel) and a
// hinge's spring (target angle in degrees).
struct JointSpring {
  float spring = 0.f;          // N/m (or N·m per radian)
  float damper = 0.f;          // N·s/m (or N·m·s per radian)
  float targetPosition = 0.f;  // where the spring rests unloaded
};

}  // namespace vex
