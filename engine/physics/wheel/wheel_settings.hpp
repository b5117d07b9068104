#pragma once

#include "engine/math/vector3.hpp"
#include "engine/physics/joint_spring.hpp"
#include "engine/physics/wheel/wheel_friction_curve.hpp"

namespace vex {

// How a wheel is built: what vehicle code sets up once, apart from the drive inputs it changes
// every step. A wheel takes a whole set through PhysicsWheel::SetSettings, which checks every
// value in one place.
struct WheelSettings {
  float mass = 20.f;                  // kg
  float radius = 0.5f;                // m
  float dampingRate = 0.25f;          // N·m per rad/s: slows a freely spinning wheel
  float suspensionDistance = 0.3f;    // m of travel, from the object's position down
  float forceAppPointDistance = 0.f;  // m above the contact point where tyre forces act
  Vector3 center;                     // m, top of the suspension in the object's local space
  // Spring rate (N/m), damper (N·s/m) and the rest position as a share of the travel (0
  // extended, 1 compressed): at the target the spring carries the sprung weight, and its rate
  // acts from there.
  JointSpring suspensionSpring{35000.f, 4500.f, 0.5f};
  WheelFrictionCurve forwardFriction{0.4f, 1.f, 0.8f, 0.5f, 1.f};    // along the rolling direction
  WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};  // across it (slip in radians)
  float substepThreshold = 5.f;  // m/s of ground speed where the sub-step count changes
  int stepsBelow = 5;            // tyre sub-steps per physics step below the threshold
  int stepsAbove = 1;            // and above it

  // `wanted` with every value the wheel cannot run with replaced: a value that is not a number
  // keeps the one in `current`, one out of range is clamped into it. Each replaced value writes
  // one warning naming `wheel` and the setting.
  static WheelSettings Checked(const WheelSettings& wanted, const WheelSettings& current,
                               const char* wheel);
  // One friction curve checked the same way, for callers that reshape grip every step and
  // leave the rest of the set as it is. `name` tells the curve in the warning.
  static WheelFrictionCurve CheckedCurve(const WheelFrictionCurve& wanted,
                                         const WheelFrictionCurve& current, const char* name,
                                         const char* wheel);
};

}  // namespace vex
