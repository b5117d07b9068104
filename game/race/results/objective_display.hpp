#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/race/results/objective_display_compact.hpp"
#include "game/race/results/objective_panels.hpp"
#include "game/race/run/objective_tracker.hpp"

namespace vex {

// The HUD's display of a career level's objective, the one the objective tracker reports to: the
// objective's text and type icon, the objective panels, and the banner that announces the
// objective once per run. In the compact layout it hands every report on to the compact display,
// which is then the one shown; otherwise the compact display is hidden and its own panels show.
class UIGameObjectiveInfo : public ObjectivePanels, public ObjectiveDisplay {
 public:
  // Scene fields (any may be left empty).
  Ref<Text> mainObjectiveText;
  Ref<GameObject> mainObjectiveTarget;
  // The objective banner, slid in from the left and out to the right, and its fading group.
  Ref<RectTransform> mainObjective;
  Ref<CanvasGroup> mainObjectiveCG;
  // The icons of the four objective types.
  Ref<GameObject> pointZoneIcon;
  Ref<GameObject> timeBaseIcon;
  Ref<GameObject> raceCheckPointIcon;
  Ref<GameObject> overtakeIcon;
  Ref<UIGameObjectiveInfo2> compactDisplay;
  // The holder of this display's own panels (the checkpoint bar and the points panel).
  Ref<GameObject> ownPanels;

  void SetUpObjective(bool hideAll, ObjectiveType type, const std::string& text,
                      const std::string& ignored, int distance, int timeLimit, int count) override;
  void UpdateCheckpointRace(int travelled, int toNext, float timeLeft) override;
  void CheckpointPassed(float ignoredA, float ignoredB, int bonusSeconds) override;
  void UpdateTimeLimit(int remainingDistance, float timeLeft) override;
  void UpdateOvertakes(int remaining, float timeLeft) override;
  void UpdatePoints(int remaining, float timeLeft) override;
  // Only the display that is told the run's progress is on the screen.
  void SetCompactLayout(bool compact);
  // Slides the checkpoint popups of both displays out and takes the banner down.
  void HideObjectivePopups();
  // Shows the objective banner, once per run: after the race has been on for a moment it comes
  // in, stays `holdSeconds` of real time plus a while of race time, and goes.
  void ShowObjectiveIntro(float ignoredA, float ignoredB, float holdSeconds);

  // The intro's timing; waits and slides run on the race's scaled clock, the hold on the real one.
  static constexpr float kIntroDelaySeconds = 3.f;
  static constexpr float kIntroInSeconds = 0.2f;
  static constexpr float kIntroStaySeconds = 2.5f;
  static constexpr float kIntroOutSeconds = 0.4f;
  static constexpr float kIntroGoneSeconds = 1.f;
  static constexpr float kBannerOffX = 2000.f;

  bool IntroShown() const { return introShown_; }

 private:
  Routine ObjectiveIntro(float holdSeconds);

  bool compactLayout_ = false;
  bool barPending_ = false;
  bool introShown_ = false;
  RoutineHandle intro_;
};

}  // namespace vex
