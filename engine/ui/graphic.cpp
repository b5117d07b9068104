#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

void Graphic::Awake() {
  RectTransform::Require(GetGameObject());
}

RectTransform& Graphic::GetRectTransform() const {
  if (RectTransform* cached = rect_.Get()) return *cached;
  RectTransform& rect = RectTransform::Require(GetGameObject());
  rect_ = &rect;
  return rect;
}

Canvas* Graphic::GetCanvas() const {
  return GetGameObject().GetComponentInParent<Canvas>();
}

float Graphic::VisibleAlpha() const {
  if (!IsActiveAndEnabled()) return 0.f;
  return color_.a * CanvasGroup::CombinedAlpha(GetGameObject());
}

bool Graphic::IsHitBy(Vector2 screenPoint) const {
  if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
  // The rectangle first: most elements are not under the finger.
  return GetRectTransform().ContainsScreenPoint(screenPoint) &&
         CanvasGroup::AllowsRaycasts(GetGameObject());
}

}  // namespace vex
