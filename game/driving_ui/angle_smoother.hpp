#pragma once

#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"

namespace vex {

// Smooths an angle in degrees toward a target the short way round (350 toward 10 turns +20),
// critically damped, keeping its own velocity between steps.
class AngleSmoother {
 public:
  float Step(float current, float target, float smoothTime, float maxSpeed, float deltaTime) {
    float delta = std::clamp(Mathf::Repeat(target - current, 360.f), 0.f, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return Mathf::SmoothDamp(current, current + delta, velocity, smoothTime, maxSpeed, deltaTime);
  }

  float velocity = 0.f;
};

}  // namespace vex
