#pragma once

#include "engine/core/behaviour.hpp"
#include "game/race/run/run_neighbours.hpp"

namespace vex {

// Drives the player's car in headless runs in place of the touch controls: full throttle
// whenever the run lets the player drive. Revive offers are left to run out.
class ScriptedDriver : public Behaviour, public RunControls {
 public:
  void Bind(RunStatus& run, IPlayerCar& car, float sensitivity, int controllerMode) override;
  void SetInputEnabled(bool enabled) override;
  void SetThrottleHeld(bool held) override { throttleHeld_ = held; }

 protected:
  void Update() override;

 private:
  IPlayerCar* car_ = nullptr;
  bool enabled_ = false;
  bool throttleHeld_ = false;
};

}  // namespace vex
