#pragma once

#include "engine/core/component.hpp"

namespace vex {

// Keeps an element's rectangle at a width-to-height ratio: one side follows the other, or the
// element fits inside (or covers) its parent's rectangle.
class AspectRatioFitter final : public Component {
 public:
  enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  bool IsSingleInstance() const override { return true; }

  Mode AspectMode() const { return mode_; }
  void SetAspectMode(Mode mode);
  float AspectRatio() const { return ratio_; }
  // Ratios of 0 or less (or not a number) are refused with a log line.
  void SetAspectRatio(float ratio);

  // Applies the ratio to the element's rectangle.
  void Fit();

 private:
  Mode mode_ = Mode::None;
  float ratio_ = 1.f;
};

}  // namespace vex
