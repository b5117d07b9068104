#pragma once

#include "engine/math/mathf.hpp"
#include "engine/math/vector3.hpp"

namespace vex::Mathf {

// Critically damped spring from current toward target: fast at first, easing in without
// overshooting. `velocity` is the caller's state, carried from one call to the next.
// smoothTime is roughly the time to reach the target; it is floored at 1e-4 so that 0 snaps
// to the target instead of dividing by zero. maxSpeed caps the speed (Mathf::Infinity for
// none). deltaTime is the step to advance (the frame or physics step of the caller); a step of
// 0 or less changes nothing. There is deliberately no default for either: with a defaulted
// maxSpeed, a call that meant to pass a step would silently pass it as the speed cap.
// The Vector3 form is Vector3::SmoothDamp, with the same rules.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// SmoothDamp for angles in degrees: the target is first moved to within +-180 of current, so
// the value turns the short way round (the result is not wrapped into any range).
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

}  // namespace vex::Mathf
