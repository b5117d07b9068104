#include "game/race/results/objective_display.hpp"

#include <fmt/format.h>

#include "engine/core/text_table.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/run/world_bend_animator.hpp"

namespace vex {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

void UIGameObjectiveInfo::Start() {
  useMiles_ = PlayerProgress::Instance().GetUnits() != 0;
  if (checkPointRace) {
    checkPointRace->GetGameObject().SetActive(LevelCatalog::Instance().CurrentMode() ==
                                              GameMode::CarrierMode);
  }
}

void UIGameObjectiveInfo::SetUpObjective(bool hideAll, ObjectiveType type, const std::string& text,
                                         const std::string& /*ignored*/, int distance,
                                         int timeLimit, int count) {
  checkpointDistance_ = distance;
  timeLimit_ = timeLimit;
  checkpointCount_ = count;
  Write(mainObjectiveText, text);
  const bool checkpoints = !hideAll && type == ObjectiveType::Checkpoint;
  if (checkPointRace) checkPointRace->GetGameObject().SetActive(checkpoints);
  Show(timeRace,
       !hideAll && (type == ObjectiveType::Checkpoint || type == ObjectiveType::TimeLimit));
  Show(overtakeRace, !hideAll && type == ObjectiveType::OvertakeChallenge);
  Show(pointBasedRace, !hideAll && type == ObjectiveType::PointZone);
  if (!checkpoints || WorldBendAnimator::RunHalted()) return;
  // A level with no checkpoints or no distance gets an empty bar, never a division by zero.
  totalDistance_ = static_cast<float>(checkpointDistance_) * static_cast<float>(checkpointCount_);
  const float width = checkPointRace ? checkPointRace->GetRect().width : 0.f;
  const float step = checkpointCount_ > 0 ? width / static_cast<float>(checkpointCount_) : 0.f;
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

void UIGameObjectiveInfo::ShowTime(const Ref<Text>& text, float timeLeft) {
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

std::string UIGameObjectiveInfo::Distance(int metres) const {
  const float km = static_cast<float>(metres) / 1000.f;
  return fmt::format("{:.2f}", useMiles_ ? km / 1.6f : km);
}

void UIGameObjectiveInfo::UpdateCheckpointRace(int travelled, int toNext, float timeLeft) {
  if (WorldBendAnimator::RunHalted() || compactLayout_) return;
  ShowTime(timeRaceRemainingTime, timeLeft);
  progress_ = totalDistance_ > 0.f ? static_cast<float>(travelled) / totalDistance_ : 0.f;
  if (playerProgressFillImage) playerProgressFillImage->SetFillAmount(progress_);
  Write(timeRaceRemainingDistance, Distance(toNext));
}

void UIGameObjectiveInfo::CheckpointPassed(float /*ignoredA*/, float /*ignoredB*/,
                                           int bonusSeconds) {
  if (compactLayout_) return;
  Write(timeAddedText, fmt::format("{}{}", Texts::Get(RaceTexts::kOvertakePrefix), bonusSeconds));
  if (checkPointPassedFillImage) checkPointPassedFillImage->SetFillAmount(progress_);
  ++passedMarks_;
}

void UIGameObjectiveInfo::UpdateTimeLimit(int remainingDistance, float timeLeft) {
  if (compactLayout_) return;
  ShowTime(timeRaceRemainingTime, timeLeft);
  Write(timeRaceRemainingDistance, Distance(remainingDistance));
}

void UIGameObjectiveInfo::UpdateOvertakes(int remaining, float timeLeft) {
  if (compactLayout_) return;
  ShowTime(overtakeRaceRemainingTime, timeLeft);
  Write(overtakeRaceRemainingOvertake, fmt::format("{}", remaining));
}

void UIGameObjectiveInfo::UpdatePoints(int remaining, float timeLeft) {
  if (compactLayout_) return;
  ShowTime(pointBasedRaceRemainingTime, timeLeft);
  Write(pointBasedRaceRemainingPoint, fmt::format("{}", remaining));
}

}  // namespace vex
