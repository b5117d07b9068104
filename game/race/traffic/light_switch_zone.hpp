#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// A trigger volume (a tunnel, an underpass) that switches headlights as cars pass through it in
// the morning, and asks the sky to darken or brighten as the player's car passes.
class LightSwitchZone : public Behaviour {
 public:
  bool lightsOnInside = true;
  bool darkenSky = false;
  bool brightenSky = false;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vex
