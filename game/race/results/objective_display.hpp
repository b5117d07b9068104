#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/race/results/objective_display_compact.hpp"
#include "game/race/results/objective_panels.hpp"
#include "game/race/run/objective_tracker.hpp"

namespace vex {

// The HUD's display of a career level's objective, the one the objective tracker reports to: the
// objective's text and type icon, and the objective panels. In the compact layout it hands every
// report on to the compact display and leaves its own panels as they are.
class UIGameObjectiveInfo : public ObjectivePanels, public ObjectiveDisplay {
 public:
  // Scene fields (any may be left empty).
  Ref<Text> mainObjectiveText;
  Ref<GameObject> mainObjectiveTarget;
  // The icons of the four objective types.
  Ref<GameObject> pointZoneIcon;
  Ref<GameObject> timeBaseIcon;
  Ref<GameObject> raceCheckPointIcon;
  Ref<GameObject> overtakeIcon;
  Ref<UIGameObjectiveInfo2> compactDisplay;

  void SetUpObjective(bool hideAll, ObjectiveType type, const std::string& text,
                      const std::string& ignored, int distance, int timeLimit, int count) override;
  void UpdateCheckpointRace(int travelled, int toNext, float timeLeft) override;
  void CheckpointPassed(float ignoredA, float ignoredB, int bonusSeconds) override;
  void UpdateTimeLimit(int remainingDistance, float timeLeft) override;
  void UpdateOvertakes(int remaining, float timeLeft) override;
  void UpdatePoints(int remaining, float timeLeft) override;
  void SetCompactLayout(bool compact) { compactLayout_ = compact; }
  // Slides the checkpoint popups of both displays out.
  void HideObjectivePopups();

 private:
  bool compactLayout_ = false;
};

}  // namespace vex
