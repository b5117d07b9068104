#include "engine/physics/wheel/wheel_friction_curve.hpp"

#include <cmath>

namespace vex {

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::abs(slip);
  if (s < extremumSlip) {
    // Steepest at zero slip and flat at the top, so small slips already grip.
    const float t = s / extremumSlip;
    return extremumValue * t * (2.f - t);
  }
  if (s < asymptoteSlip) {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * t * t * (3.f - 2.f * t);
  }
  return asymptoteValue;
}

}  // namespace vex
