#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

class CoreManager;
class InputManager;

// Drives the player's car in headless runs as a player holding the throttle button would: it
// keeps the control hub's throttle pressed, and the hub sends it whenever the run lets the
// player drive. It steers round the traffic as a player weaving through it does: when a car
// ahead in its lane would be reached within a moment, it changes to a neighbouring lane that is
// clear and passes the car close by, which the run counts as an overtake. On a first run it
// takes the offered controls with go. Revive offers are left to run out.
class ScriptedDriver : public Behaviour {
 public:
  // A car this many seconds ahead, or less, blocks its lane. The car then heads for the lane
  // whose first car is furthest ahead, when it is further than the one in its lane by a margin,
  // through neighbouring lanes with no car alongside and none within this far ahead. With no
  // lane to take, it brakes for a car closer than the last.
  static constexpr float kBlockedAheadSeconds = 3.f;
  static constexpr float kClearAheadSeconds = 0.9f;
  static constexpr float kMoreRoomSeconds = 0.3f;
  static constexpr float kBrakeSeconds = 1.8f;
  // How far behind the nose a car still counts as alongside.
  static constexpr float kAlongsideMetres = 6.f;
  // Lateral distance inside which a car counts as in a lane, and the lane holding band.
  static constexpr float kInLane = 1.6f;
  static constexpr float kOnLane = 0.35f;

 protected:
  void Update() override;

 private:
  // Answers whether the car must brake: its lane is blocked and no neighbour is clear.
  bool ChooseLane(const CoreManager& run);
  void Steer(InputManager& hub, float carX) const;

  bool controlsChosen_ = false;
  int targetLane_ = -1;
};

}  // namespace vex
