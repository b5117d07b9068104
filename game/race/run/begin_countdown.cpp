#include "game/race/run/begin_countdown.hpp"

#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {

BeginCountdown::BeginCountdown()
    : timer_(kLength, Texts::Get(RaceTexts::kCountdownTimerName), kSpeed, /*realTime=*/true) {
  FinishedOnce() = false;
}

BeginCountdown::~BeginCountdown() {
  timer_.finished.Remove(finishHandler_);
}

bool& BeginCountdown::FinishedOnce() {
  static bool finished = false;
  return finished;
}

ListenerId BeginCountdown::AddCompletionListener(std::function<void()> listener) {
  return completion_.Add(std::move(listener));
}

void BeginCountdown::RemoveCompletionListener(ListenerId listener) {
  completion_.Remove(listener);
}

void BeginCountdown::Finish() {
  timer_.finished.Remove(finishHandler_);
  finishHandler_ = {};
  completion_.Raise();
  completion_.Clear();
}

void BeginCountdown::BeginCounting() {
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
  const bool choicePending = controlChoiceScreen && KeyValueStore::Instance().GetString(
                                                        Texts::Get(RaceTexts::kControlChoiceKey)) !=
                                                        Texts::Get(RaceTexts::kControlChoiceMade);
  if (choicePending) {
    firstDelay_ = 0.f;
    co_return;
  }
  shown_ = true;
  co_await WaitSeconds{firstDelay_};
  for (int step = 0; step < 3; ++step) {
    co_await WaitSeconds{1.5f};
  }
  FinishedOnce() = true;
  for (const Ref<GameObject>& group : {controller, inGameUI, nitroButton}) {
    if (group) group->SetActive(true);
  }
}

}  // namespace vex
