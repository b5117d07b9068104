/*
 * Recomputes an element's size from its ratio whenever the mode or ratio is set, or when Fit is
 * called directly. The setters store their value first and then call Fit, which does nothing until
 * the component is attached.
 */
#include "engine/ui/aspect_ratio_fitter.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

void AspectRatioFitter::SetAspectMode(Mode mode) {
  mode_ = mode;
  Fit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (!(ratio > 0.f) || !std::isfinite(ratio)) {
    Log::Warning("Aspect ratio {} refused; keeping {}", ratio, ratio_);
    return;
  }
  ratio_ = ratio;
  Fit();
}

void AspectRatioFitter::Fit() {
  if (!IsAttached() || mode_ == Mode::None) return;
  RectTransform& rect = RectTransform::Require(GetGameObject());
  using Axis = RectTransform::Axis;
  switch (mode_) {
    case Mode::WidthControlsHeight:
      rect.SetSizeWithCurrentAnchors(Axis::Vertical, rect.Width() / ratio_);
      return;
    case Mode::HeightControlsWidth:
      rect.SetSizeWithCurrentAnchors(Axis::Horizontal, rect.Height() * ratio_);
      return;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
      const GameObject* parent = GetGameObject().GetParent();
      const RectTransform* parentRect = parent ? RectTransform::Of(*parent) : nullptr;
      if (!parentRect) return;
      const Vector2 room = parentRect->GetRect().Size();
      if (room.y <= 0.f) return;
      // Comparing ratios tells which side is reached first, and covering flips the answer. With
      // ratio 2 in a 300 x 200 room (1.5), fitting takes the width and gives 300 x 150, while
      // enveloping takes the height and gives 400 x 200.
      const bool widthLimits = (ratio_ > room.x / room.y) == (mode_ == Mode::FitInParent);
      const Vector2 size =
          widthLimits ? Vector2{room.x, room.x / ratio_} : Vector2{room.y * ratio_, room.y};
      rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect.SetSizeDelta(size);
      rect.SetAnchoredPosition({0.f, 0.f});
      return;
    }
    // Already handled by the early return; listed so the switch names every mode.
    case Mode::None:
      return;
  }
}

}  // namespace vex
