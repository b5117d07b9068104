/*
 * Writes the objective's figures into the panels and runs the checkpoint bar and popup. StoreLevel
 * has to come before SetUpBar, which in turn sets the total that the progress reports are measured
 * against. Each progress report leaves its share in progress_, and AnnounceCheckpoint later reuses
 * it for the fill of the passed stretch.
 */
#include "game/race/results/objective_panels.hpp"

#include <fmt/format.h>

#include "engine/anim/tweens.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/results/game_end_manager.hpp"

namespace vex {
namespace {

void Write(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ObjectivePanels::Start() {
  // Units are read once here: 0 means kilometres, anything else miles.
  useMiles_ = PlayerProgress::Instance().GetUnits() != 0;
  if (checkPointRace) {
    checkPointRace->GetGameObject().SetActive(LevelCatalog::Instance().CurrentMode() ==
                                              GameMode::CarrierMode);
  }
}

void ObjectivePanels::StoreLevel(int distance, int timeLimit, int count) {
  checkpointDistance_ = distance;
  timeLimit_ = timeLimit;
  checkpointCount_ = count;
}

void ObjectivePanels::SetUpBar() {
  // A level with no checkpoints or no distance gets an empty bar, never a division by zero.
  totalDistance_ = static_cast<float>(checkpointDistance_) * static_cast<float>(checkpointCount_);
  const float width = checkPointRace ? checkPointRace->GetRect().width : 0.f;
  const float step = checkpointCount_ > 0 ? width / static_cast<float>(checkpointCount_) : 0.f;
  // The last mark sits at the bar's far end: a width of 600 with 3 checkpoints gives a step of 200
  // and marks at 200, 400 and 600. Marks beyond the count are hidden, and checkpoints beyond the
  // marks get none.
  for (std::size_t i = 0; i < markImages.size(); ++i) {
    RectTransform* mark = markImages[i].Get();
    if (!mark) continue;
    const bool used = static_cast<int>(i) < checkpointCount_;
    mark->GetGameObject().SetActive(used);
    if (used) mark->SetAnchoredPosition(Vector2{(static_cast<float>(i) + 1.f) * step, 0.f});
  }
  progress_ = 0.f;
  if (playerProgressFillImage) playerProgressFillImage->SetFillAmount(0.f);
}

// The colour changes only when the time crosses 10 seconds: going from 10.4 to 9.9 turns on the
// warning, and a bonus that lifts it to 24.9 turns it off. lastTimeLeft_ starts at 200, so a first
// report below 10 counts as a crossing.
void ObjectivePanels::ShowTime(const Ref<Text>& text, float timeLeft) {
  if (timeLeft < 10.f && lastTimeLeft_ > 10.f) {
    warning_ = true;
    if (text) text->SetColor(RunColours::timerWarning);
  } else if (timeLeft > 10.f && lastTimeLeft_ < 10.f) {
    warning_ = false;
    if (text) text->SetColor(RunColours::objectiveNormal);
  }
  lastTimeLeft_ = timeLeft;
  Write(text, SceneUtility::Instance().FormatRaceTime(timeLeft));
}

std::string ObjectivePanels::Distance(int metres) const {
  const float km = static_cast<float>(metres) / 1000.f;
  // Takes 1.6 km to the mile, so 800 metres reads 0.80 or, in miles, 0.50.
  return fmt::format("{:.2f}", useMiles_ ? km / 1.6f : km);
}

void ObjectivePanels::ShowCheckpointProgress(int travelled, int toNext, float timeLeft) {
  ShowTime(timeRaceRemainingTime, timeLeft);
  // With 4 checkpoints 500 metres apart the total is 2000, and 750 metres travelled fill 0.375 of
  // the bar. Until SetUpBar has run the total is 0 and the bar stays empty.
  progress_ = totalDistance_ > 0.f ? static_cast<float>(travelled) / totalDistance_ : 0.f;
  if (playerProgressFillImage) playerProgressFillImage->SetFillAmount(progress_);
  Write(timeRaceRemainingDistance, Distance(toNext));
}

void ObjectivePanels::ShowTimeLimit(int remainingDistance, float timeLeft) {
  ShowTime(timeRaceRemainingTime, timeLeft);
  Write(timeRaceRemainingDistance, Distance(remainingDistance));
}

void ObjectivePanels::ShowOvertakes(int remaining, float timeLeft) {
  ShowTime(overtakeRaceRemainingTime, timeLeft);
  Write(overtakeRaceRemainingOvertake, fmt::format("{}", remaining));
}

void ObjectivePanels::ShowPoints(int remaining, float timeLeft) {
  ShowTime(pointBasedRaceRemainingTime, timeLeft);
  Write(pointBasedRaceRemainingPoint, fmt::format("{}", remaining));
}

void ObjectivePanels::AnnounceCheckpoint(int bonusSeconds) {
  Write(timeAddedText, fmt::format("{}{}", Texts::Get(RaceTexts::kOvertakePrefix), bonusSeconds));
  // passedMarks_ may run past the marks there are; the popup still flies then, without a mark to
  // colour.
  if (passedMarks_ < static_cast<int>(markImages.size())) {
    if (RectTransform* mark = markImages[static_cast<std::size_t>(passedMarks_)].Get()) {
      if (auto* image = mark->GetGameObject().GetComponent<Image>())
        image->SetColor(checkPointColor);
    }
  }
  if (checkPointPassedFillImage) checkPointPassedFillImage->SetFillAmount(progress_);
  ++passedMarks_;
  // A checkpoint passed while the last popup is still up restarts it, so two routines never move
  // the same popup.
  StopRoutine(popup_);
  popup_ = StartRoutine(CheckpointPopup());
}

// Waits in scaled time, so that the popup holds still while the run is paused.
Routine ObjectivePanels::CheckpointPopup() {
  if (RectTransform* popup = checkPointReached.Get()) {
    Tweens::Kill(*popup);
    // Puts the popup at its starting place on the left; the equally short wait below lets this
    // finish before the popup is shown and slides in.
    Tweens::AnchorPosX(*popup, -kPopupOffX, 0.01f);
  }
  co_await WaitSeconds{0.01f};
  if (RectTransform* popup = checkPointReached.Get()) {
    popup->GetGameObject().SetActive(true);
    Tweens::AnchorPosX(*popup, 0.f, kPopupSlideSeconds);
  }
  Show(timeAdded, true);
  if (GameEndManager* results = GameEndManager::Current()) results->CueBonus();
  co_await WaitSeconds{kPopupHoldSeconds};
  SlidePopupOut();
}

void ObjectivePanels::HidePopup() {
  // Without this stop, a popup still in its first wait would come in after being hidden.
  StopRoutine(popup_);
  SlidePopupOut();
}

void ObjectivePanels::SlidePopupOut() {
  Show(timeAdded, false);
  RectTransform* popup = checkPointReached.Get();
  if (!popup || !popup->GetGameObject().IsActiveSelf()) return;
  Tweens::Kill(*popup);
  // The callback holds a Ref and checks it, because the popup may be destroyed before the slide
  // ends.
  Tweens::AnchorPosX(*popup, kPopupOffX, kPopupSlideSeconds)
      .OnComplete([popup = Ref<RectTransform>(popup)] {
        if (RectTransform* rect = popup.Get()) rect->GetGameObject().SetActive(false);
      });
}

}  // namespace vex
