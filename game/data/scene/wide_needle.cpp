/*
 * Derives the needle's spans, ratio and jitter amplitude once from its public ranges and clamps
 * each value it is given.
 */
#include "game/data/scene/wide_needle.hpp"

#include "engine/math/mathf.hpp"

namespace vex {

void WideNeedle::Awake() {
  angleSpan_ = angleAtMax - angleAtMin;
  valueSpan_ = maxValue - minValue;
  // The test also keeps the division away from a zero value span; the default ranges give 1 / 105.
  ratio_ = angleSpan_ == 0 || valueSpan_ == 0 ? 1 : angleSpan_ / valueSpan_;
  jitterAmplitude_ = kJitterShare * valueSpan_;
}

void WideNeedle::SetValue(float value) {
  value_ = Mathf::Clamp(value, minValue, 2 * maxValue);
}

}  // namespace vex
