#include "game/garage/upgrade_slider.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/tweens.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/garage_texts.hpp"

namespace vex {

int UpgradeSlider::Scale() const {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(maximum_ * kDisplayFactor));
}

void UpgradeSlider::SetMaximum(float maximum) {
  if (!(maximum > 0.f) || !std::isfinite(maximum)) return;
  maximum_ = maximum;
  WriteLabel(std::to_string(Scale()));
}

void UpgradeSlider::SetValue(float value) {
  const int scale = Scale();
  const float target = scale > 0 ? value / static_cast<float>(scale) : 0.f;
  if (Image* fill = fillImage.Get()) Tweens::Fill(*fill, target, kFillSeconds);
  value_ = value;
  WriteLabel(ValueScaleText());
}

std::string UpgradeSlider::ValueScaleText() const {
  return std::to_string(Scale());
}

std::string UpgradeSliderHandling::ValueScaleText() const {
  return fmt::format(fmt::runtime(Texts::Get(GarageTexts::kHandlingScaleFormat)),
                     Maximum() * kDisplayFactor);
}

void UpgradeSlider::WriteLabel(const std::string& scaleText) {
  if (Text* label = valueText.Get()) {
    // The value is a sum of upgrade steps: to the hundredth, it is written as short as it goes,
    // without the float's last wobble (0.96, not 0.96000004).
    const float shown = std::round(value_ * 100.f) / 100.f;
    label->SetText(fmt::format("{}{}{}", shown, Texts::Get(GarageTexts::kBarSeparator), scaleText));
  }
}

}  // namespace vex
