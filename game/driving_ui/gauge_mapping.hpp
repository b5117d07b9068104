#pragma once

namespace vex {

// Maps a gauge's shown value to a needle angle (or a bar fill) through one linear segment, or
// two when a middle breakpoint is set. A middle value of kNoMiddle means there is none.
struct GaugeMapping {
  static constexpr float kNoMiddle = 500.f;

  float minOut = 0.f;
  float midOut = kNoMiddle;
  float maxOut = 1.f;
  float lowerRatio = 1.f;
  float upperRatio = 1.f;
  float midValue = 0.f;
  // Both value spans are empty: the gauge always shows its minimum.
  bool flat = false;

  // Works out the ratios for the value range; with no middle output the middle value becomes
  // maxValue + 1, so every value uses the lower segment.
  void SetUp(float minValue, float midValueIn, float maxValue) {
    midValue = midValueIn;
    flat = false;
    if (midOut != kNoMiddle) {
      const float lowerOut = midOut - minOut, lowerValue = midValue - minValue;
      const float upperOut = maxOut - midOut, upperValue = maxValue - midValue;
      flat = lowerValue == 0.f && upperValue == 0.f;
      if (lowerOut == 0.f || lowerValue == 0.f || upperOut == 0.f || upperValue == 0.f) {
        lowerRatio = upperRatio = 1.f;
      } else {
        lowerRatio = lowerOut / lowerValue;
        upperRatio = upperOut / upperValue;
      }
      return;
    }
    midValue = maxValue + 1.f;
    const float outSpan = maxOut - minOut, valueSpan = maxValue - minValue;
    flat = valueSpan == 0.f;
    lowerRatio = (outSpan == 0.f || valueSpan == 0.f) ? 1.f : outSpan / valueSpan;
    upperRatio = lowerRatio;
  }

  // The value is taken from 0, not from the minimum value, as the gauges' faces are drawn.
  float Map(float value) const {
    if (flat) return minOut;
    if (midOut != kNoMiddle && value >= midValue) return midOut + (value - midValue) * upperRatio;
    return minOut + value * lowerRatio;
  }
};

}  // namespace vex
