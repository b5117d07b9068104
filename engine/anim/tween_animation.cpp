/*
 * Builds a tween from the component's fields when the object is enabled, and restarts that same
 * tween on later enables. Make picks the target and the factory function, OnEnable applies the
 * settings, and OnDestroy ends the tween.
 */
#include "engine/anim/tween_animation.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

// Fade and Fill read only endValue.x. A missing target component leaves the switch and returns an
// inactive handle after a warning.
Tween TweenAnimation::Make() {
  GameObject& object = GetGameObject();
  Transform& transform = GetTransform();
  switch (animates) {
    case Animates::AnchorPos:
      if (RectTransform* rect = RectTransform::Of(object))
        return Tweens::AnchorPos(*rect, Vector2(endValue), duration);
      break;
    case Animates::LocalMove:
      return Tweens::LocalMove(transform, Vector3(endValue), duration);
    case Animates::LocalRotate:
      return Tweens::LocalRotate(transform, Vector3(endValue), duration);
    case Animates::Scale:
      return Tweens::Scale(transform, Vector3(endValue), duration);
    case Animates::Fade:
      if (CanvasGroup* group = object.GetComponent<CanvasGroup>())
        return Tweens::Fade(*group, endValue.x, duration);
      if (Graphic* graphic = object.GetComponent<Graphic>())
        return Tweens::Fade(*graphic, endValue.x, duration);
      break;
    case Animates::Fill:
      if (Image* image = object.GetComponent<Image>())
        return Tweens::Fill(*image, endValue.x, duration);
      break;
  }
  Log::Warning("Tween animation on {} has nothing to animate", object.GetName());
  return {};
}

// Fields are read only when a tween is made, so changing them has no effect while the old one is
// active. If Make found no target, the settings below do nothing and the next enable tries again.
void TweenAnimation::OnEnable() {
  if (!autoPlay) return;
  if (tween_.IsActive()) {
    tween_.Restart();
    return;
  }
  tween_ = Make();
  tween_.SetDelay(delay)
      .SetEase(ease)
      .SetLoops(loops, loopType)
      .SetId(id)
      .SetRealtime(realtime)
      .SetAutoKill(false);
  // From places the target at once, so the start value already shows during the delay.
  if (useStartValue) tween_.From(startValue);
}

// With auto-kill off, completing does not remove the tween, so it is ended here.
void TweenAnimation::OnDestroy() {
  tween_.Kill();
}

}  // namespace vex
