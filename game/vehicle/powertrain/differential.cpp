/*
 * Compares the speeds of an axle's two wheels each physics step and shifts torque from the faster
 * to the slower one by a share that depends on the differential type. Gather must run before
 * Output, which uses the slip shares it leaves in the fields. The two shares are opposite in sign,
 * so the outputs add up to the produced torque.
 */
#include "game/vehicle/powertrain/differential.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/core/wheel_collider.hpp"

namespace vex {
namespace {

// Direction is dropped, so wheels turning opposite ways at equal speed count as equal. A missing
// or disabled wheel reads as standing still.
float WheelRpm(const Ref<TORV_WheelCollider>& reference) {
  TORV_WheelCollider* wheel = reference.Get();
  if (!wheel || !wheel->IsActiveAndEnabled()) return 0.f;
  const PhysicsWheel* physics = wheel->GetPhysicsWheel();
  return physics ? std::abs(physics->GetRpm()) : 0.f;
}

}  // namespace

bool TORV_Differential::RegisterInto(TORV_MainComponent& car) {
  car.differential = this;
  return true;
}

void TORV_Differential::ReceiveOutput(const TORV_Output& output) {
  if (!overrideDifferential) receivedTorqueAsNM = output.value;
}

// Goes straight to the axle, past the ratio and the split. With a connected axle, the next
// FixedUpdate replaces these values unless overrideDifferential is set.
void TORV_Differential::OverrideOutput(float left, float right) {
  outputLeft = left;
  outputRight = right;
  producedTorqueAsNM = left + right;
  if (TORV_Axle* axle = connectedAxle.Get()) {
    axle->isPower = true;
    axle->SetMotorTorque(left, right);
  }
}

void TORV_Differential::ResetState() {
  receivedTorqueAsNM = producedTorqueAsNM = leftWheelRPM = rightWheelRPM = 0.f;
  wheelSlipRatio = leftWheelSlipRatio = rightWheelSlipRatio = outputLeft = outputRight = 0.f;
}

void TORV_Differential::FixedUpdate() {
  if (overrideDifferential || !connectedAxle) return;
  Gather();
  Output();
}

void TORV_Differential::Gather() {
  const TORV_Axle& axle = *connectedAxle;
  leftWheelRPM = WheelRpm(axle.leftWheelCollider);
  rightWheelRPM = WheelRpm(axle.rightWheelCollider);
  const float sum = leftWheelRPM + rightWheelRPM;
  // Two standing wheels would divide zero by zero, so they count as no slip.
  wheelSlipRatio =
      sum == 0.f ? 0.f : std::clamp(std::abs(leftWheelRPM - rightWheelRPM) / sum, 0.f, 1.f);
  const bool leftFaster = leftWheelRPM - rightWheelRPM >= 0.f;
  float share = 0.f;
  switch (differentialType) {
    case DifferentialType::Open:
      share = wheelSlipRatio;
      break;
    case DifferentialType::Limited:
      // At 300 and 100 rpm the slip is 200 / 400 = 0.5; a limitedSlipRatio of 80 leaves 0.1 of it,
      // so the left wheel gets 0.4 of the torque and the right 0.6.
      share = wheelSlipRatio * (1.f - std::clamp(limitedSlipRatio / 100.f, 0.f, 1.f));
      wheelSlipRatio = share;
      break;
    case DifferentialType::FullLocked:
      share = 0.5f;
      break;
    case DifferentialType::Direct:
      share = 0.f;
      break;
  }
  leftWheelSlipRatio = leftFaster ? share : -share;
  rightWheelSlipRatio = -leftWheelSlipRatio;
}

void TORV_Differential::Output() {
  const float torque = receivedTorqueAsNM * finalDriveRatio;
  producedTorqueAsNM = std::isfinite(torque) ? torque : 0.f;
  outputLeft = producedTorqueAsNM * (0.5f - leftWheelSlipRatio);
  outputRight = producedTorqueAsNM * (0.5f - rightWheelSlipRatio);
  TORV_Axle& axle = *connectedAxle;
  axle.isPower = true;
  axle.SetMotorTorque(outputLeft, outputRight);
}

}  // namespace vex
