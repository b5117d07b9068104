#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"

namespace vex {

// How a root canvas scales with the screen. With ScaleWithScreenSize the canvas is laid out for
// `referenceResolution` and scaled so that the width (match 0), the height (match 1) or a blend
// of both fits the screen; Expand and Shrink take the smaller or larger of the two fits.
class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  bool IsSingleInstance() const override { return true; }

  ScaleMode UiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode mode);
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  // A resolution with a side of 0 or less is refused with a log line.
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode MatchMode() const { return matchMode_; }
  void SetMatchMode(ScreenMatchMode mode);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // The scale of ConstantPixelSize.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  float ScaleFactorFor(float screenWidth, float screenHeight) const;

 private:
  void RefreshCanvas();

  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{800.f, 600.f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.f;
  float scaleFactor_ = 1.f;
};

}  // namespace vex
