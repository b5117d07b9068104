#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class IPlayerCar;
class LevelDefinition;
class RunStatus;
class RunTimer;

// What the objective display of the HUD is told. The objective display implements it; a scene
// without one tells nobody.
class ObjectiveDisplay {
 public:
  virtual ~ObjectiveDisplay() = default;
  virtual void SetUpObjective(bool hideAll, ObjectiveType type, const std::string& text,
                              const std::string& ignored, int distance, int timeLimit,
                              int count) = 0;
  virtual void UpdateCheckpointRace(int travelled, int toNext, float timeLeft) = 0;
  virtual void CheckpointPassed(float ignoredA, float ignoredB, int bonusSeconds) = 0;
  virtual void UpdateTimeLimit(int remainingDistance, float timeLeft) = 0;
  virtual void UpdateOvertakes(int remaining, float timeLeft) = 0;
  virtual void UpdatePoints(int remaining, float timeLeft) = 0;
};

// Watches the career level's objective during a career run: checkpoints passed (each adds the
// level's seconds to the objective timer), a distance driven in time, cars overtaken or points
// collected. It tells the run manager once, when the objective is reached, whether the bonus
// (enough time left) was earned.
class ObjectiveTracker : public Behaviour {
 public:
  // `distance` is the run's own copy of the level's distance (whole tenths of a mile for a
  // player who uses miles).
  void BeginObjective(ObjectiveDisplay* display, LevelDefinition& level, RunTimer& objectiveTimer,
                      IPlayerCar& car, RunStatus& run, int distance);
  void UpdateObjective();
  void OnOvertakeCounted(bool rightSide);

  bool IsReached() const { return reached_; }
  bool HasBonus() const { return bonus_; }
  ObjectiveType Objective() const { return objective_; }
  int CheckpointIndex() const { return checkpointIndex_; }
  bool paused = true;

  Event<bool> finished;  // the bonus flag
  Event<> checkpointPassed;

 private:
  void Finish();
  bool Halted() const;

  ObjectiveDisplay* display_ = nullptr;
  LevelDefinition* level_ = nullptr;
  RunTimer* timer_ = nullptr;
  IPlayerCar* car_ = nullptr;
  RunStatus* run_ = nullptr;
  ObjectiveType objective_ = ObjectiveType::Checkpoint;
  int checkpointIndex_ = 0;
  int distance_ = 0;
  bool reached_ = false;
  bool bonus_ = false;
  ListenerId overtakeListener_;
};

}  // namespace vex
