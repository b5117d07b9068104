/*
 * Smooths a value toward a target through Mathf::SmoothDamp, with every Step overload ending in
 * the one that takes an explicit time step.
 */
#pragma once

#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/time/time.hpp"

namespace vex {

// The velocity of one critically damped smoothing, kept between calls.
class SmoothedValue {
 public:
  float Step(float current, float target, float smoothTime, float maxSpeed) {
    return Step(current, target, smoothTime, maxSpeed, Time::DeltaTime());
  }
  float Step(float current, float target, float smoothTime, float maxSpeed, float step) {
    return Mathf::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, step);
  }
  float Step(float current, float target, float smoothTime) {
    return Step(current, target, smoothTime, Mathf::Infinity);
  }

  // Belongs to one smoothed quantity; sharing an instance between two would mix their motion.
  float velocity = 0.0f;
};

}  // namespace vex
