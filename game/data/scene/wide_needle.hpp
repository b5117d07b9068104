#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// A gauge needle of the wide dial: it keeps a clamped value for the scene to read and turns
// nothing itself. Its ranges are read once, when it is created.
class WideNeedle : public Behaviour {
 public:
  float angleAtMin = 0;
  float angleAtMax = 1;
  float minValue = 0;
  float maxValue = 105;

  // Keeps the value within [minValue, 2 x maxValue]: the wide dial reads up to twice its scale.
  void SetValue(float value);
  float Value() const { return value_; }
  // Degrees per value unit, 1 when either span is 0.
  float Ratio() const { return ratio_; }
  float JitterAmplitude() const { return jitterAmplitude_; }

 protected:
  void Awake() override;

 private:
  static constexpr float kJitterShare = 0.015f;

  float angleSpan_ = 0;
  float valueSpan_ = 0;
  float ratio_ = 1;
  float jitterAmplitude_ = 0;
  float value_ = 0;
};

}  // namespace vex
