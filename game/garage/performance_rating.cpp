/*
 * Turns a car's measured times, top speed and handling into one rating, the numbers shown as text
 * and the fills of the bars. Of passes every input through Measured or Finite first, so a missing
 * measurement becomes 0 before any division or sum. The rating and the bars use the metric figures
 * in either unit system.
 */
#include "game/garage/performance_rating.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vex {

int RoundHalfEven(double x) {
  if (!std::isfinite(x)) return 0;
  const double rounded = std::nearbyint(x);  // halves to even in the default rounding mode
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  // Clamped before the cast, because converting a double outside the int range is undefined
  // behaviour.
  return static_cast<int>(std::clamp(rounded, kLow, kHigh));
}

float PerformanceRating::Measured(float seconds) {
  // NaN, infinity, zero and negative times all become 0, which callers read as not measured.
  return std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
}

namespace {

// reference ÷ time, or 0 for a time that was not measured.
double Inverse(double reference, float seconds) {
  const float time = PerformanceRating::Measured(seconds);
  return time > 0.f ? reference / time : 0.0;
}

double Finite(float value) {
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace

PerformanceRating PerformanceRating::Of(const PerformanceRecord& record, float handlingRating,
                                        bool imperial) {
  PerformanceRating r;
  const double top = std::max(0.0, Finite(record.topSpeed));
  const double handling = Finite(handlingRating);
  // Braking in 4 s gives 10.5, acceleration in 10 s gives 50, a top speed of 200 gives 114 and
  // handling of 1.5 gives 16.5: a rating of 191, shown as 229. Below 100 the speed term is
  // negative, so the clamp also needs its lower bound.
  const double sum = Inverse(42.0, record.brakingTime150to50) +
                     Inverse(500.0, record.accelerationTime50to150) +
                     (RoundHalfEven(top) - 100) * 1.14 + handling * 11.0;
  r.rating = std::clamp(RoundHalfEven(sum), 0, kMaxRating);
  r.shownRating = RoundHalfEven(r.rating * static_cast<double>(kDisplayFactor));
  const float acceleration =
      Measured(imperial ? record.accelerationTime48to152 : record.accelerationTime50to150);
  const float braking = Measured(imperial ? record.brakingTime152to48 : record.brakingTime150to50);
  r.shownAcceleration = acceleration * kDisplayFactor;
  r.shownBraking = braking * kDisplayFactor;
  // A top speed of 200 is shown as 240, or as 240 / 1.6 = 150 in imperial units.
  const double shownTop = top * kDisplayFactor / (imperial ? kImperialDivisor : 1.0);
  r.shownTopSpeed = RoundHalfEven(shownTop);
  r.shownHandling = static_cast<float>(handling * kDisplayFactor);
  // The fills are ratios to fixed references and are not capped here; a speed of 200 fills about
  // 0.58.
  r.topSpeedFill = static_cast<float>(top * kDisplayFactor / kTopSpeedScale);
  r.accelerationFill = static_cast<float>(
      Inverse(kAccelerationReference, record.accelerationTime50to150) * kDisplayFactor);
  r.brakingFill =
      static_cast<float>(Inverse(kBrakingReference, record.brakingTime150to50) * kDisplayFactor);
  r.handlingFill = static_cast<float>(handling / kHandlingReference * kDisplayFactor);
  return r;
}

}  // namespace vex
