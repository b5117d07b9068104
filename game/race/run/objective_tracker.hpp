#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "game/data/catalog/catalog_types.hpp"

namespace vex {

class IPlayerCar;
class LevelDefinition;
class RunStatus;
class RunTimer;

// What the objective display of the HUD is told every frame. The HUD implements it; without one
// the tracker tells nobody.
class ObjectiveDisplay {
 public:
  virtual ~ObjectiveDisplay() = default;
  virtual void Setup(int /*start*/, ObjectiveType /*type*/, const std::string& /*description*/,
                     const std::string& /*car*/, int /*distance*/, int /*seconds*/,
                     int /*target*/) {}
  // The objective's remaining amount (metres, cars or points) and the time left.
  virtual void Show(float /*remaining*/, float /*secondsLeft*/) {}
  virtual void PlayTimeAdded(float /*fadeIn*/, float /*hold*/, int /*seconds*/) {}
};

// Watches the career level's objective during a career run: checkpoints passed (each adds the
// level's seconds to the objective timer), a distance driven in time, cars overtaken or points
// collected. It tells the run manager once, when the objective is reached, whether the bonus
// (enough time left) was earned.
class ObjectiveTracker : public Behaviour {
 public:
  void BeginObjective(ObjectiveDisplay* display, LevelDefinition& level, RunTimer& objectiveTimer,
                      IPlayerCar& car, RunStatus& run);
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
  bool reached_ = false;
  bool bonus_ = false;
  ListenerId overtakeListener_;
};

}  // namespace vex
