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
  return RectTransform::Require(GetGameObject());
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
  if (!CanvasGroup::AllowsRaycasts(GetGameObject())) return false;
  return GetRectTransform().ContainsScreenPoint(screenPoint);
}

}  // namespace vex
