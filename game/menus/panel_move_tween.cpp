#include "game/menus/panel_move_tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/anim/tween_system.hpp"
#include "engine/anim/tweens.hpp"

namespace vex {

Ease PanelMoveTween::EaseOf(int ease) {
  switch (ease) {
    case -1:
      return MoveEases::kC;
    case 1:
      return MoveEases::kB;
    case 2:
      return MoveEases::kA;
    default:
      return MoveEases::kD;
  }
}

PanelMoveTween::~PanelMoveTween() {
  if (moving_ && EngineSystems::TryGet<TweenSystem>()) tween_.Kill();
}

void PanelMoveTween::Start(GameObject* element, const Vector3& position, float duration,
                           float delay, Callback onDone, Callback onStart, int ease, bool local) {
  if (!element) return;
  Transform& transform = element->GetTransform();
  if (duration < kShortest) {
    Tweens::Kill(transform, TweenKind::Move);
    if (local) {
      transform.SetLocalPosition(position);
    } else {
      transform.SetPosition(position);
    }
    moving_ = false;
    onDone_ = nullptr;
    if (onDone) onDone();
    return;
  }
  Tweens::Kill(transform, TweenKind::Move);
  moving_ = true;
  onDone_ = std::move(onDone);
  tween_ = local ? Tweens::LocalMove(transform, position, duration)
                 : Tweens::Move(transform, position, duration);
  tween_.SetDelay(std::max(0.f, delay)).SetEase(EaseOf(ease)).SetRealtime();
  if (onStart) tween_.OnStart(std::move(onStart));
  tween_.OnComplete([this] {
    moving_ = false;
    // The call back may start a new move on this object: nothing here is touched after it.
    Callback done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
  });
}

}  // namespace vex
