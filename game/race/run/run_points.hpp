#pragma once

#include "engine/core/event.hpp"
#include "game/race/common/run_status.hpp"
#include "game/race/common/run_timer.hpp"

namespace vex {

class Behaviour;
class IPlayerCar;
class LevelDefinition;

// The run's points and combos. Points accrue every frame with the car's speed, more in the
// opposite lane and above the high speed; the shown multiplier goes to its listeners when it
// changes. An overtake within the combo window adds to the combo and to the points.
class RunPoints {
 public:
  RunPoints();

  // This frame's points for the car's speed and lane; a point-zone level of the career keeps
  // them within its target.
  void Accumulate(const IPlayerCar& car, const LevelDefinition* level);
  // Counts an overtake into the combo (a first one opens the combo window, kept by `host`),
  // adds its points and answers them.
  int CountOvertake(Behaviour& host);
  // A crash or a revive ends the combo.
  void BreakCombo();

  int Points() const;
  float Exact() const { return points_; }
  int ComboCount() const { return comboCount_; }
  int BestCombo() const { return bestCombo_; }
  RunTimer& ComboTimer() { return comboTimer_; }
  ListenerId AddMultiplierListener(RunStatus::MultiplierListener listener, const Object* owner);
  void RemoveMultiplierListener(ListenerId listener);

 private:
  RunTimer comboTimer_;
  float points_ = 0.f;
  float multiplier_ = 1.f;
  int comboCount_ = 0;
  int bestCombo_ = 0;
  Event<int> multiplierListeners_;
};

}  // namespace vex
