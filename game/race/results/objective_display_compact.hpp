#pragma once

#include <string>

#include "game/race/results/objective_panels.hpp"
#include "game/race/run/objective_tracker.hpp"

namespace vex {

// The compact set of objective panels, for the views that leave little room on screen: only the
// panel of the level's objective type, without a banner or type icons. The objective display
// hands it every report while the compact layout is on.
class UIGameObjectiveInfo2 : public ObjectivePanels {
 public:
  void SetUpObjective(bool hideAll, ObjectiveType type, int distance, int timeLimit, int count);
  void UpdateCheckpointRace(int travelled, int toNext, float timeLeft) {
    ShowCheckpointProgress(travelled, toNext, timeLeft);
  }
  void CheckpointPassed(int bonusSeconds) { AnnounceCheckpoint(bonusSeconds); }
  void UpdateTimeLimit(int remainingDistance, float timeLeft) {
    ShowTimeLimit(remainingDistance, timeLeft);
  }
  void UpdateOvertakes(int remaining, float timeLeft) { ShowOvertakes(remaining, timeLeft); }
  void UpdatePoints(int remaining, float timeLeft) { ShowPoints(remaining, timeLeft); }
};

}  // namespace vex
