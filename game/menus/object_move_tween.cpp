#include "game/menus/object_move_tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/anim/tween_system.hpp"
#include "engine/anim/tweens.hpp"
#include "game/menus/panel_move_tween.hpp"

namespace vex {

Ease ObjectMoveTween::EaseOf(int ease) {
  if (ease == 0) return MoveEases::kA;
  return ease > 0 ? MoveEases::kB : MoveEases::kC;
}

ObjectMoveTween::~ObjectMoveTween() {
  if (EngineSystems::TryGet<TweenSystem>()) tween_.Kill();
}

void ObjectMoveTween::Start(GameObject* object, const Vector3& position, float duration,
                            float delay, Callback onDone, Callback onStart, int ease, bool local) {
  if (!object) return;
  Transform& transform = object->GetTransform();
  tween_.Kill();
  if (duration < kShortest) {
    if (local) {
      transform.SetLocalPosition(position);
    } else {
      transform.SetPosition(position);
    }
    if (onDone) onDone();
    return;
  }
  tween_ = local ? Tweens::LocalMove(transform, position, duration)
                 : Tweens::Move(transform, position, duration);
  tween_.SetDelay(std::max(0.f, delay)).SetEase(EaseOf(ease)).SetRealtime();
  if (onStart) tween_.OnStart(std::move(onStart));
  if (onDone) tween_.OnComplete(std::move(onDone));
}

}  // namespace vex
