#pragma once

#include <cmath>

namespace vex {

// Tyre grip against slip: from 0 it rises to the extremum, falls to the asymptote, then stays
// flat. The tyre force is Evaluate(slip) × stiffness × load; a stiffness of 0 means no grip.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  // Grip factor at a slip of either sign (the curve is symmetric), before stiffness.
  float Evaluate(float slip) const;

  // The curve with its divisions done once, for a caller that evaluates it many times (the tyre
  // model, twice per sub-step).
  class Shape;
};

class WheelFrictionCurve::Shape {
 public:
  explicit Shape(const WheelFrictionCurve& curve)
      : curve_(curve),
        perRise_(1.f / curve.extremumSlip),
        perFall_(curve.asymptoteSlip > curve.extremumSlip
                     ? 1.f / (curve.asymptoteSlip - curve.extremumSlip)
                     : 0.f) {}

  float Evaluate(float slip) const {
    const float s = std::abs(slip);
    if (s < curve_.extremumSlip) {
      // Steepest at zero slip and flat at the top, so small slips already grip.
      const float t = s * perRise_;
      return curve_.extremumValue * t * (2.f - t);
    }
    if (s < curve_.asymptoteSlip) {
      const float t = (s - curve_.extremumSlip) * perFall_;
      return curve_.extremumValue +
             (curve_.asymptoteValue - curve_.extremumValue) * t * t * (3.f - 2.f * t);
    }
    return curve_.asymptoteValue;
  }

 private:
  WheelFrictionCurve curve_;
  float perRise_;
  float perFall_;
};

inline float WheelFrictionCurve::Evaluate(float slip) const {
  return Shape(*this).Evaluate(slip);
}

}  // namespace vex
