/*
 * Turns a screen size into a canvas scale factor from the stored settings. Each setter that
 * accepts its value asks the canvas on the same object to lay itself out again, and that canvas
 * calls back into ScaleFactorFor.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/canvas.hpp"

namespace vex {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // Both sides are divisors in ScaleFactorFor, so neither may be 0.
  if (resolution.x <= 0.f || resolution.y <= 0.f) {
    Log::Warning("Canvas reference resolution {} x {} refused", resolution.x, resolution.y);
    return;
  }
  referenceResolution_ = resolution;
  RefreshCanvas();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Mathf::Clamp01(match);
  RefreshCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
  if (factor <= 0.f) return;
  scaleFactor_ = factor;
  RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  const float widthFit = screenWidth / referenceResolution_.x;
  const float heightFit = screenHeight / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      return Mathf::Min(widthFit, heightFit);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(widthFit, heightFit);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space keeps a 2x wider screen and a 2x taller one symmetric.
  const float logWidth = std::log2(widthFit);
  const float logHeight = std::log2(heightFit);
  // For an 800 x 600 reference on a 1600 x 600 screen the fits are 2 and 1, their logs 1 and 0.
  // Match 0 gives 2, match 1 gives 1, and match 0.5 gives 2^0.5, about 1.41.
  return std::pow(2.f, Mathf::Lerp(logWidth, logHeight, match_));
}

void CanvasScaler::RefreshCanvas() {
  // Before attachment there is no object to search, so the setters only store.
  if (!IsAttached()) return;
  if (Canvas* canvas = GetGameObject().GetComponent<Canvas>()) canvas->RefreshLayout();
}

}  // namespace vex
