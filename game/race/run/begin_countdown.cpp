/*
 * Starts a real-time timer and a step animation side by side, and runs the completion listeners
 * when the timer ends, whichever step is showing. Stopping the count drops the timer's handler but
 * keeps the completion listeners, so a later start can still reach them. Once the animation has
 * set shown_, a further start skips the timer and completes at once.
 */
#include "game/race/run/begin_countdown.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_neighbours.hpp"

namespace vex {

BeginCountdown::BeginCountdown()
    : timer_(kLength, Texts::Get(RaceTexts::kCountdownTimerName), kSpeed, /*realTime=*/true) {
  // The flag is static and outlives a scene, so a new countdown clears what the last one left.
  FinishedOnce() = false;
}

BeginCountdown::~BeginCountdown() {
  timer_.finished.Remove(finishHandler_);
}

bool& BeginCountdown::FinishedOnce() {
  static bool finished = false;
  return finished;
}

namespace {

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { BeginCountdown::FinishedOnce() = false; });
  return true;
}();

}  // namespace

ListenerId BeginCountdown::AddCompletionListener(std::function<void()> listener) {
  return completion_.Add(std::move(listener));
}

void BeginCountdown::RemoveCompletionListener(ListenerId listener) {
  completion_.Remove(listener);
}

// The timer's handler goes first, so a timer still running can't complete the count a second time.
// The listeners are cleared after the raise, which makes them one-shot.
void BeginCountdown::Finish() {
  timer_.finished.Remove(finishHandler_);
  finishHandler_ = {};
  completion_.Raise();
  completion_.Clear();
}

void BeginCountdown::BeginCounting() {
  // Tested before IsRunning, so a start made while the steps are playing ends the count instead of
  // being ignored.
  if (shown_) {
    Finish();
    return;
  }
  if (timer_.IsRunning()) return;
  if (!timer_.IsPaused() && finishHandler_.IsEmpty()) {
    finishHandler_ = timer_.finished.Add([this] { Finish(); });
  }
  timer_.Begin(*this);
  StartRoutine(Animate());
}

void BeginCountdown::StopCounting() {
  timer_.finished.Remove(finishHandler_);
  finishHandler_ = {};
  timer_.Stop();
}

Routine BeginCountdown::Animate() {
  for (const Ref<GameObject>& group : {controller, inGameUI, nitroButton}) {
    if (group) group->SetActive(false);
  }
  for (const Ref<CanvasGroup>& group : countDownCG) {
    if (group) group->SetAlpha(0.f);
  }
  for (const Ref<RectTransform>& rect : countDownRect) {
    if (rect) Tweens::AnchorPosX(*rect, kStepOffX, 0.01f);
  }
  const bool choicePending = controlChoiceScreen && KeyValueStore::Instance().GetString(
                                                        Texts::Get(RaceTexts::kControlChoiceKey)) !=
                                                        Texts::Get(RaceTexts::kControlChoiceMade);
  if (choicePending) {
    // shown_ stays false here, so a later start can still play the steps, now without the
    // half-second lead. The groups hidden above stay hidden.
    firstDelay_ = 0.f;
    co_return;
  }
  shown_ = true;
  // The lead and three steps take 0.5 + 3 x 1.5 = 5 scaled seconds.
  co_await WaitSeconds{firstDelay_};
  // Waits and tweens run on scaled time: the sped-up race clock may start the run before the
  // last step has shown.
  for (int step = 0; step < 3; ++step) {
    const auto index = static_cast<std::size_t>(step);
    // Either list may be shorter than three; a step without visuals still plays its sound and
    // takes its time.
    CanvasGroup* group = index < countDownCG.size() ? countDownCG[index].Get() : nullptr;
    RectTransform* rect = index < countDownRect.size() ? countDownRect[index].Get() : nullptr;
    if (group) Tweens::Fade(*group, 1.f, kStepSlideSeconds).From(0.f);
    if (rect) Tweens::AnchorPosX(*rect, 0.f, kStepSlideSeconds).ReplaceOthers();
    PlayStepSound(step);
    co_await WaitSeconds{kStepSeconds};
    if (group) Tweens::Fade(*group, 0.f, kStepSlideSeconds);
    // No wait follows the slide-out, so it overlaps the next step's slide-in.
    if (rect) Tweens::AnchorPosX(*rect, -kStepOffX, kStepSlideSeconds).ReplaceOthers();
  }
  FinishedOnce() = true;
  // The hint belongs to the driving screen's panel animations, so its routine lives there; a
  // scene without that screen has no hint to play.
  if (nitroTutorial) {
    if (RunPanels* panels = RunPanels::Hub()) panels->PlayNitroHint();
  }
  for (const Ref<GameObject>& group : {controller, inGameUI, nitroButton}) {
    if (group) group->SetActive(true);
  }
}

void BeginCountdown::PlayStepSound(int step) {
  CountdownSounds* sounds = soundPlayer.Get();
  if (!sounds) return;
  switch (step) {
    case 0:
      sounds->PlayCountdownStep1();
      break;
    case 1:
      sounds->PlayCountdownStep2();
      break;
    default:
      sounds->PlayCountdownStep3();
      break;
  }
}

}  // namespace vex
