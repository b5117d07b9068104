#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Drives the player's car in headless runs as a player holding the throttle button would: it
// keeps the control hub's throttle pressed, and the hub sends it whenever the run lets the
// player drive. On a first run it takes the offered controls with go. Revive offers are left
// to run out.
class ScriptedDriver : public Behaviour {
 protected:
  void Update() override;

 private:
  bool controlsChosen_ = false;
};

}  // namespace vex
