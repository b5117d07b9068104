#pragma once

#include <memory>

#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/event_output.hpp"

namespace vex {

// Sits between the engine and the gearbox: decides how far the clutch is pressed (by itself or
// from the driver's pedal) and passes on the engine's torque scaled by the engagement.
class TORV_Clutch : public TORV_Component {
 public:
  void ReceiveOutput(const TORV_Output& output) { receivedTorqueAsNM = output.value; }
  void OverrideClutchInput(float input) {
    clutchInput = input;
    clutchInputRaw = input;
  }
  void ResetState() override;

  bool overrideClutch = false;
  float clutchInput = 1.f;  // 0 engaged, 1 pressed
  float clutchInputRaw = 1.f;
  float clutchInertia = 0.125f;
  bool automaticClutch = true;
  bool forceToPressClutch = false;
  bool pressClutchWhileShiftingGears = true;
  bool pressClutchWhileHandbraking = true;
  float engageRPM = 1000.f;
  float receivedTorqueAsNM = 0.f;
  float producedTorqueAsNM = 0.f;
  TORV_Event_Output outputEvent;
  std::unique_ptr<TORV_Output> outputPayload = std::make_unique<TORV_Output>();
  float clutchVelocity = 0.f;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void FixedUpdate() override;

 private:
  float AutomaticPedal(float dt);
};

}  // namespace vex
