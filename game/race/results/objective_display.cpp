#include "game/race/results/objective_display.hpp"

#include "game/race/run/world_bend_animator.hpp"

namespace vex {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UIGameObjectiveInfo::SetUpObjective(bool hideAll, ObjectiveType type, const std::string& text,
                                         const std::string& /*ignored*/, int distance,
                                         int timeLimit, int count) {
  if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
    compact->SetUpObjective(hideAll, type, distance, timeLimit, count);
  StoreLevel(distance, timeLimit, count);
  if (mainObjectiveTarget && mainObjectiveTarget->GetParent())
    mainObjectiveTarget->GetParent()->SetActive(false);
  if (mainObjectiveText) mainObjectiveText->SetText(text);
  if (hideAll) {
    if (checkPointRace) checkPointRace->GetGameObject().SetActive(false);
    Show(timeRace, false);
    Show(overtakeRace, false);
    Show(pointBasedRace, false);
    Show(mainObjectiveTarget, false);
    return;
  }
  // This display names the objective by its icon; the numbers of the time and overtake
  // objectives are the compact display's to show.
  Show(mainObjectiveTarget, true);
  Show(timeRace, false);
  Show(overtakeRace, false);
  const bool checkpoints = type == ObjectiveType::Checkpoint;
  if (checkPointRace) checkPointRace->GetGameObject().SetActive(checkpoints);
  if (type != ObjectiveType::PointZone) Show(pointBasedRace, false);
  Show(pointZoneIcon, type == ObjectiveType::PointZone);
  Show(timeBaseIcon, type == ObjectiveType::TimeLimit);
  Show(raceCheckPointIcon, checkpoints);
  Show(overtakeIcon, type == ObjectiveType::OvertakeChallenge);
  if (checkpoints && !WorldBendAnimator::RunHalted()) SetUpBar();
}

void UIGameObjectiveInfo::UpdateCheckpointRace(int travelled, int toNext, float timeLeft) {
  if (WorldBendAnimator::RunHalted()) return;
  if (compactLayout_) {
    if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
      compact->UpdateCheckpointRace(travelled, toNext, timeLeft);
    return;
  }
  ShowCheckpointProgress(travelled, toNext, timeLeft);
}

void UIGameObjectiveInfo::CheckpointPassed(float /*ignoredA*/, float /*ignoredB*/,
                                           int bonusSeconds) {
  if (compactLayout_) {
    if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
      compact->CheckpointPassed(bonusSeconds);
    return;
  }
  AnnounceCheckpoint(bonusSeconds);
}

void UIGameObjectiveInfo::UpdateTimeLimit(int remainingDistance, float timeLeft) {
  if (compactLayout_) {
    if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
      compact->UpdateTimeLimit(remainingDistance, timeLeft);
    return;
  }
  ShowTimeLimit(remainingDistance, timeLeft);
}

void UIGameObjectiveInfo::UpdateOvertakes(int remaining, float timeLeft) {
  if (compactLayout_) {
    if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
      compact->UpdateOvertakes(remaining, timeLeft);
    return;
  }
  ShowOvertakes(remaining, timeLeft);
}

void UIGameObjectiveInfo::UpdatePoints(int remaining, float timeLeft) {
  if (compactLayout_) {
    if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
      compact->UpdatePoints(remaining, timeLeft);
    return;
  }
  ShowPoints(remaining, timeLeft);
}

void UIGameObjectiveInfo::HideObjectivePopups() {
  HidePopup();
  if (UIGameObjectiveInfo2* compact = compactDisplay.Get()) compact->HidePopup();
}

}  // namespace vex
