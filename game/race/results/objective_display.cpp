/*
 * Turns the objective tracker's reports into what the HUD shows, on this object's own panels or on
 * the compact display. Setting up an objective prepares both whatever the layout, so
 * SetCompactLayout can switch between them later. Progress reports go to just one of the two,
 * chosen by compactLayout_. The banner runs apart from these as a routine, which
 * HideObjectivePopups stops.
 */
#include "game/race/results/objective_display.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/routine.hpp"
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
  // SetUpBar reads these numbers, so they are stored before the bar can be laid out.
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
  // For a PointZone level the panel keeps the state it had; this line only hides it for the other
  // types.
  if (type != ObjectiveType::PointZone) Show(pointBasedRace, false);
  Show(pointZoneIcon, type == ObjectiveType::PointZone);
  Show(timeBaseIcon, type == ObjectiveType::TimeLimit);
  Show(raceCheckPointIcon, checkpoints);
  Show(overtakeIcon, type == ObjectiveType::OvertakeChallenge);
  // A run set up while it is still halted (before its first start) gets its bar at the first
  // report of its progress.
  barPending_ = checkpoints && WorldBendAnimator::RunHalted();
  if (checkpoints && !barPending_) SetUpBar();
}

void UIGameObjectiveInfo::SetCompactLayout(bool compact) {
  compactLayout_ = compact;
  Show(ownPanels, !compact);
  if (UIGameObjectiveInfo2* display = compactDisplay.Get())
    display->GetGameObject().SetActive(compact);
}

// Reports of a halted run are dropped before barPending_ is looked at, so the bar waits for the
// first report of a running race. In the compact layout the report is handed on before that check,
// and this display's bar stays pending.
void UIGameObjectiveInfo::UpdateCheckpointRace(int travelled, int toNext, float timeLeft) {
  if (WorldBendAnimator::RunHalted()) return;
  if (compactLayout_) {
    if (UIGameObjectiveInfo2* compact = compactDisplay.Get())
      compact->UpdateCheckpointRace(travelled, toNext, timeLeft);
    return;
  }
  if (barPending_) {
    barPending_ = false;
    SetUpBar();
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

// Time, overtake and point reports pass even while the run is halted; UpdateCheckpointRace is the
// one that checks for that.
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

// The banner goes for good: an intro still waiting to come in would otherwise show it over the
// revive offer or the results.
void UIGameObjectiveInfo::HideObjectivePopups() {
  HidePopup();
  if (UIGameObjectiveInfo2* compact = compactDisplay.Get()) compact->HidePopup();
  // Stopped before the tweens are killed, or the routine could start a new slide afterwards.
  // introShown_ stays set, so a banner taken down does not come back after a revive.
  StopRoutine(intro_);
  if (RectTransform* banner = mainObjective.Get()) {
    Tweens::Kill(*banner);
    banner->GetGameObject().SetActive(false);
  }
  if (CanvasGroup* group = mainObjectiveCG.Get()) Tweens::Kill(*group);
}

void UIGameObjectiveInfo::ShowObjectiveIntro(float /*ignoredA*/, float /*ignoredB*/,
                                             float holdSeconds) {
  // Racing starts again after every revive; the objective is announced at the first start only.
  if (introShown_) return;
  introShown_ = true;
  intro_ = StartRoutine(ObjectiveIntro(holdSeconds));
}

// The refs are fetched afresh after each wait, since the banner may be gone by then. At normal
// speed with a hold of 2 seconds, the banner comes in at 3, starts to leave at 7.5 (3 + 2 + 2.5)
// and is switched off at 8.5.
Routine UIGameObjectiveInfo::ObjectiveIntro(float holdSeconds) {
  co_await WaitSeconds{kIntroDelaySeconds};
  if (RectTransform* banner = mainObjective.Get()) {
    banner->GetGameObject().SetActive(true);
    Tweens::AnchorPosX(*banner, 0.f, kIntroInSeconds);
  }
  if (CanvasGroup* group = mainObjectiveCG.Get())
    Tweens::Fade(*group, 1.f, kIntroInSeconds).From(0.f);
  // Counts real time, so a slowed race clock does not lengthen the hold; the stay after it does
  // follow the race clock.
  co_await WaitRealSeconds{holdSeconds};
  co_await WaitSeconds{kIntroStaySeconds};
  if (RectTransform* banner = mainObjective.Get()) {
    Tweens::AnchorPosX(*banner, kBannerOffX, kIntroOutSeconds);
  }
  if (CanvasGroup* group = mainObjectiveCG.Get()) Tweens::Fade(*group, 0.f, kIntroOutSeconds);
  // This second outlasts the 0.4 second slide on the same clock, so the banner is out before it is
  // switched off.
  co_await WaitSeconds{kIntroGoneSeconds};
  if (RectTransform* banner = mainObjective.Get()) banner->GetGameObject().SetActive(false);
}

}  // namespace vex
