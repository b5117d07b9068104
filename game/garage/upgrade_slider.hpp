#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace vex {

// One of the workshop's stat bars: a fill image and a "value / scale" label. The workshop sets
// the stat's maximum when it shows a car and the value after every change, both on the 1.2-fold
// display scale; the bar's scale is the maximum × 1.2 rounded to an integer, halves to even.
class UpgradeSlider : public Behaviour {
 public:
  static constexpr float kDisplayFactor = 1.2f;
  static constexpr float kFillSeconds = 0.4f;

  Ref<Image> fillImage;
  Ref<Text> valueText;

  // A maximum that is not above 0 is ignored.
  void SetMaximum(float maximum);
  // Fills towards value / scale; a scale that rounds to 0 leaves the bar empty.
  void SetValue(float value);

  float Maximum() const { return maximum_; }
  float Value() const { return value_; }
  int Scale() const;

 protected:
  // The text after the separator once a value is set.
  virtual std::string ValueScaleText() const;

 private:
  void WriteLabel(const std::string& scaleText);

  float maximum_ = 1.f;
  float value_ = 0.f;
};

// The handling bar: after a value is set its label shows the 1.2-fold maximum as a formatted
// real, since handling figures are small fractions that an integer scale would hide.
class UpgradeSliderHandling : public UpgradeSlider {
 protected:
  std::string ValueScaleText() const override;
};

}  // namespace vex
