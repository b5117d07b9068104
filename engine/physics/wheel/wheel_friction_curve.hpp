#pragma once

#include <cmath>
#include <limits>

namespace vex {

// Tyre grip against slip: from 0 it rises to the extremum, falls to the asymptote, then stays
// flat. The tyre force is Evaluate(slip) × stiffness × load; a stiffness of 0 means no grip.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  // Numbers all, none negative (negative grip would push the tyre the way it slips). Vehicle
  // code reshapes grip every physics step and each write is checked: one range test per value
  // (not a number fails both comparisons, infinity the upper one), written out.
  bool IsUsable() const {
    return InUsableRange(extremumSlip) && InUsableRange(extremumValue) &&
           InUsableRange(asymptoteSlip) && InUsableRange(asymptoteValue) &&
           InUsableRange(stiffness);
  }

  // Grip factor at a slip of either sign (the curve is symmetric), before stiffness.
  float Evaluate(float slip) const {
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

 private:
  static bool InUsableRange(float value) {
    return value >= 0.f && value <= std::numeric_limits<float>::max();
  }
};

}  // namespace vex
