/*
 * Runs a chain of scale-from tweens on one object: each completion starts the next repetition or
 * finishes. The tween callbacks share ownership of the animation, so it lives on without its
 * caller. If the object is gone when a repetition is due, the chain ends there without the
 * completion callback.
 */
#include "game/data/scene/scale_from_animation.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "game/data/scene/scale_ease.hpp"

namespace vex {

std::shared_ptr<ScaleFromAnimation> ScaleFromAnimation::Start(
    GameObject& target, const Vector3& startScale, float time, float delay, int repeats,
    std::string easeName, Callback onComplete, Callback onStep) {
  std::shared_ptr<ScaleFromAnimation> animation(new ScaleFromAnimation());
  animation->target_ = &target;
  animation->startScale_ = startScale;
  animation->targetScale_ = target.GetTransform().GetLocalScale();
  animation->time_ = time;
  animation->delay_ = delay;
  animation->repeats_ = repeats;
  animation->easeName_ = std::move(easeName);
  animation->onComplete_ = std::move(onComplete);
  animation->onStep_ = std::move(onStep);
  Tweens::Kill(target, TweenKind::Scale);
  if (Tweens::Count(target, TweenKind::Scale) == 0) animation->Play();
  return animation;
}

void ScaleFromAnimation::Play() {
  GameObject* target = target_.Get();
  if (!target) return;
  auto self = shared_from_this();
  std::function<void()> completion;
  // The choice is made before the tween starts: with 2 repeats, the first pass sees 2 - 0 and
  // chains, the second sees 2 - 1 and finishes.
  if (repeats_ - done_ > 1) {
    completion = [self] {
      ++self->done_;
      self->Play();
    };
  } else {
    completion = [self] { self->Finish(); };
  }
  Tween tween = Tweens::ScaleFrom(target->GetTransform(), startScale_, time_)
                    .SetDelay(delay_)
                    .SetEase(ScaleEase::Named(easeName_))
                    .OnComplete(std::move(completion));
  if (onStep_) {
    tween.OnStart([self] {
      // Checked again because RemoveStepListener may have cleared the action between making the
      // tween and its start.
      if (self->onStep_) self->onStep_();
    });
  }
}

void ScaleFromAnimation::Finish() {
  if (onComplete_) onComplete_();
  // The callback has already run, so a scale it set on the object is overwritten here.
  if (GameObject* target = target_.Get()) target->GetTransform().SetLocalScale(targetScale_);
}

}  // namespace vex
