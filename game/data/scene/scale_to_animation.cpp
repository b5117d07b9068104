/*
 * Chains tweens towards one goal scale, each completion starting the next repetition or finishing.
 * A last repetition too short to tween skips the engine and finishes inside Play, so with one
 * repeat both callbacks can run before Start returns.
 */
#include "game/data/scene/scale_to_animation.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "game/data/scene/scale_ease.hpp"

namespace vex {

std::shared_ptr<ScaleToAnimation> ScaleToAnimation::Start(GameObject& target,
                                                          const Vector3& goalScale, float time,
                                                          float delay, int repeats, int easeKind,
                                                          Callback onComplete, Callback onStart) {
  std::shared_ptr<ScaleToAnimation> animation(new ScaleToAnimation());
  animation->target_ = &target;
  animation->goalScale_ = goalScale;
  animation->time_ = time;
  animation->delay_ = delay;
  animation->repeats_ = repeats;
  animation->easeKind_ = easeKind;
  animation->onComplete_ = std::move(onComplete);
  animation->onStart_ = std::move(onStart);
  Tweens::Kill(target, TweenKind::Scale);
  if (Tweens::Count(target, TweenKind::Scale) == 0) animation->Play();
  return animation;
}

void ScaleToAnimation::Play() {
  GameObject* target = target_.Get();
  if (!target) return;
  std::function<void()> completion;
  auto self = shared_from_this();
  // Tested before the short-time case, so with 3 repeats of 0.01 s the first two still go through
  // the tween engine and just the third is set at once.
  if (repeats_ - done_ > 1) {
    completion = [self] {
      if (GameObject* object = self->target_.Get()) {
        object->GetTransform().SetLocalScale(self->goalScale_);
      }
      ++self->done_;
      self->Play();
    };
  } else if (time_ < kShortestTween) {
    // After earlier repetitions the start action has already had its turn in the first tween. The
    // delay is not waited for on this path.
    if (done_ == 0 && onStart_) onStart_();
    Finish();
    return;
  } else {
    completion = [self] { self->Finish(); };
  }
  Tweens::Scale(target->GetTransform(), goalScale_, time_)
      .SetDelay(delay_)
      .SetEase(ScaleEase::OfKind(easeKind_))
      .OnStart([self] {
        // The start action belongs to the first repetition alone; later ones have a higher done
        // count.
        if (self->done_ == 0 && self->onStart_) self->onStart_();
      })
      .OnComplete(std::move(completion));
}

void ScaleToAnimation::Finish() {
  // The goal is set before the callback, which therefore sees the final scale. The callback runs
  // even if the object has gone by now.
  if (GameObject* target = target_.Get()) target->GetTransform().SetLocalScale(goalScale_);
  if (onComplete_) onComplete_();
}

}  // namespace vex
