#pragma once

#include "game/race/common/performance_record.hpp"

namespace vex {

// The workshop's figures of a measured car: the performance rating (PR), the texts' values on
// the 1.2-fold display scale and the fill of the four performance bars.
//
// A time that is not above 0 (or not finite) means the car never crossed that speed band: its
// term of the rating and its bar count as 0, so every figure is finite and the rating stays
// within 0..kMaxRating.
struct PerformanceRating {
  static constexpr float kDisplayFactor = 1.2f;
  static constexpr float kTopSpeedScale = 415.8f;
  static constexpr float kAccelerationReference = 3.06f;
  static constexpr float kBrakingReference = 1.044f;
  static constexpr float kHandlingReference = 1.628f;
  static constexpr float kImperialDivisor = 1.6f;
  static constexpr int kMaxRating = 99999;

  int rating = 0;       // PR
  int shownRating = 0;  // PR × 1.2, halves to even
  float shownAcceleration = 0.f;
  float shownBraking = 0.f;
  int shownTopSpeed = 0;
  float shownHandling = 0.f;
  float topSpeedFill = 0.f;
  float accelerationFill = 0.f;
  float brakingFill = 0.f;
  float handlingFill = 0.f;

  // `handlingRating` is the car's handling with its ride height and camber; `imperial` only
  // changes the shown acceleration, braking and top speed, never the rating.
  static PerformanceRating Of(const PerformanceRecord& record, float handlingRating, bool imperial);
  // A measured time, or 0 when it was not measured.
  static float Measured(float seconds);
};

// x rounded to the nearest integer, halves to even; 0 for a value that is not finite, and
// clamped to the int range.
int RoundHalfEven(double x);

}  // namespace vex
