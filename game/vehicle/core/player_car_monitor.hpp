#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class Rigidbody;
class TORV_CarController;

// The game's watch over the player's car, beside its car controller: when enabled it sets the
// car down on the ground beneath its first wheel, at half suspension travel, and sets every
// wheel's force point; GameOver lets the car coast to a stop with its hazard lights on, out of
// the player's hands.
class PlayerCarMonitor : public Behaviour {
 public:
  // The drop looks for ground at most this far below the first wheel, metres.
  static constexpr float kGroundSearch = 10.f;
  static constexpr float kForcePointDistance = 0.15f;

  void GameOver();
  // The editor's reset: the standard physical set-up of a car's body.
  void Reset();
  TORV_CarController* Vehicle();
  Rigidbody* Body();

  // For the game's near-miss listeners; nothing here raises it.
  static Event<> onNearMiss;

  Ref<TORV_CarController> vehicle;
  Ref<Rigidbody> body;

 protected:
  void OnEnable() override;

 private:
  void PlaceOnGround();
};

}  // namespace vex
