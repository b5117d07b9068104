/*
 * Switches on just the compact panels that the level's objective type needs, and treats hideAll as
 * a level of no type.
 */
#include "game/race/results/objective_display_compact.hpp"

namespace vex {

void UIGameObjectiveInfo2::SetUpObjective(bool hideAll, ObjectiveType type, int distance,
                                          int timeLimit, int count) {
  StoreLevel(distance, timeLimit, count);
  const auto shows = [&](ObjectiveType only) { return !hideAll && type == only; };
  const bool checkpoints = shows(ObjectiveType::Checkpoint);
  if (checkPointRace) checkPointRace->GetGameObject().SetActive(checkpoints);
  // Checkpoint progress writes its time and distance into this panel too, so both types share it.
  if (timeRace) timeRace->SetActive(checkpoints || shows(ObjectiveType::TimeLimit));
  if (overtakeRace) overtakeRace->SetActive(shows(ObjectiveType::OvertakeChallenge));
  if (pointBasedRace) pointBasedRace->SetActive(shows(ObjectiveType::PointZone));
  if (checkpoints) SetUpBar();
}

}  // namespace vex
