#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// The nitro: while the driver holds it with the throttle at least half down and the engine
// running, it multiplies the engine's torque and empties; some time after the last use it
// refills.
class TORV_Nos : public TORV_Component {
 public:
  // Nitro fires only above this much left, and from this much throttle and nitro input.
  static constexpr float kMinimumLeft = 0.1f;
  static constexpr float kInputThreshold = 0.5f;

  void ResetState() override { nosInUse = false; }

  bool nosInUse = false;
  float torqueMultiplier = 1.5f;
  float nosAmount = 1.f;
  float durationTime = 3.f;
  float nosTimer = 3.f;
  float regenerateTime = 2.f;
  float regenerateTimer = 1.f;
  float regenerateRate = 1.f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Update() override;
};

}  // namespace vex
