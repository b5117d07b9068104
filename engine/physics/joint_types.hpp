#pragma once

#include <limits>

namespace vex {

// What a joint allows along one of its six axes.
enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

enum class JointProjectionMode { None, PositionAndRotation };

// A limit (metres, or degrees for angles) with its bounce and the distance at which it starts
// to act.
struct SoftJointLimit {
  float limit = 0.f;
  float bounciness = 0.f;
  float contactDistance = 0.f;
};

// Makes a limit soft: beyond it the joint pulls back like this spring instead of stopping dead.
// A spring of 0 leaves the limit hard.
struct SoftJointLimitSpring {
  float spring = 0.f;
  float damper = 0.f;
};

// A spring-damper drive toward the joint's target position or rotation, and toward its target
// velocity; maximumForce caps what the velocity drive may push with.
struct JointDrive {
  float positionSpring = 0.f;
  float positionDamper = 0.f;
  float maximumForce = std::numeric_limits<float>::max();
};

// A hinge's angle range, degrees.
struct JointLimits {
  float min = 0.f;
  float max = 0.f;
  float bounciness = 0.f;
};

// A hinge's motor: turns toward targetVelocity (degrees per second) with at most `force`.
struct JointMotor {
  float targetVelocity = 0.f;
  float force = 0.f;
  bool freeSpin = false;
};

}  // namespace vex
