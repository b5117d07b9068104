/*
 * Plays a scale punch through the tween engine, one tween per repetition, each completion either
 * starting the next or finishing. Start decides once whether the animation plays at all; one that
 * is turned away stays idle and never calls its listeners.
 */
#include "game/data/scene/punch_scale_animation.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

int& NextSerial() {
  static int serial = 0;
  return serial;
}

// Initialising this constant registers the reset at program start; the returned value has no other
// use.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { NextSerial() = 0; });
  return true;
}();

}  // namespace

std::shared_ptr<PunchScaleAnimation> PunchScaleAnimation::Start(RectTransform* target,
                                                                const Vector3& amount, float time,
                                                                float delay, int repeats,
                                                                Callback onComplete) {
  std::shared_ptr<PunchScaleAnimation> animation(new PunchScaleAnimation());
  if (!target) {
    Log::Warning("{}", Texts::Get(DataTexts::kPunchWithoutTarget));
    return animation;
  }
  // The target's own earlier punch is ended before the count below, which looks at punches on all
  // objects.
  Tweens::Kill(target->GetGameObject(), TweenKind::Punch);
  animation->target_ = target;
  animation->amount_ = amount;
  animation->time_ = time;
  animation->delay_ = delay;
  animation->repeats_ = repeats;
  if (onComplete) animation->completed_.Add(std::move(onComplete));
  // Taken before the first punch, because Finish restores this value after the last one.
  animation->targetScale_ = target->GetTransform().GetLocalScale();
  animation->serial_ = NextSerial()++;
  if (Tweens::Count(TweenKind::Punch) == 0) animation->Play();
  return animation;
}

void PunchScaleAnimation::Play() {
  RectTransform* target = target_.Get();
  if (!target) return;
  running_ = true;
  // The completion holds this pointer, so the animation outlives a caller that drops its own.
  auto self = shared_from_this();
  Tweens::PunchScale(target->GetTransform(), amount_, time_)
      .SetDelay(delay_)
      .SetId(Texts::Get(DataTexts::kPunchTweenName) + FormatInt(serial_))
      .OnComplete([self] {
        // With 3 repeats, done goes 0, 1, 2 and the third completion finishes, since 3 - 2 is not
        // above 1. Zero or negative repeats still play once.
        if (self->repeats_ - self->done_ > 1) {
          ++self->done_;
          self->Play();
        } else {
          self->Finish();
        }
      });
}

void PunchScaleAnimation::Finish() {
  running_ = false;
  completed_.Raise();
  // Comes after the listeners, so a scale they set on the target is replaced.
  if (RectTransform* target = target_.Get()) target->GetTransform().SetLocalScale(targetScale_);
}

}  // namespace vex
