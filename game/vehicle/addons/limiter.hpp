#pragma once

#include <vector>

#include "game/vehicle/core/component.hpp"

namespace vex {

// Holds the vehicle under a speed per gear: above the current gear's limit it asks the engine
// to cut fuel. Its cut is the engine's outside cut, kept apart from the rev limiter's own.
class TORV_Limiter : public TORV_Component {
 public:
  // A limit this high never holds a car back.
  static constexpr float kNoLimit = 999.f;

  // The editor's set-up: one entry of kNoLimit per gear of the vehicle's gearbox; a vehicle
  // without a gearbox gets one error line and the limiter is disabled.
  void SetUpForGearbox();
  // Also lifts its cut, so that a disabled limiter never leaves the engine starved.
  void ResetState() override;

  std::vector<float> limitSpeedAtGear;
  bool limitingNow = false;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Update() override;
};

}  // namespace vex
