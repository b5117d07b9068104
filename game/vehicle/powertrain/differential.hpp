#pragma once

#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/differential_type.hpp"
#include "game/vehicle/powertrain/event_output.hpp"

namespace vex {

// The last link of the torque chain: multiplies its share of the gearbox torque by the final
// drive and splits it between the two wheels of its axle, the faster wheel getting less.
class TORV_Differential : public TORV_Component {
 public:
  void ReceiveOutput(const TORV_Output& output);
  void OverrideOutput(float left, float right);
  void ResetState() override;

  bool overrideDifferential = false;
  DifferentialType differentialType = DifferentialType::Limited;
  float limitedSlipRatio = 80.f;  // percent of the slip compensation a limited one suppresses
  float finalDriveRatio = 3.73f;
  float receivedTorqueAsNM = 0.f;
  float producedTorqueAsNM = 0.f;
  float leftWheelRPM = 0.f;
  float rightWheelRPM = 0.f;
  float wheelSlipRatio = 0.f;
  float leftWheelSlipRatio = 0.f;
  float rightWheelSlipRatio = 0.f;
  float outputLeft = 0.f;
  float outputRight = 0.f;
  Ref<TORV_Axle> connectedAxle;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void FixedUpdate() override;

 private:
  void Gather();
  void Output();
};

}  // namespace vex
