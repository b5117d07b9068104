#include "engine/physics/wheel/tyre_contact.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace vex {
namespace {

float SignOf(float value) {
  return value > 0.f ? 1.f : value < 0.f ? -1.f : 0.f;
}

// atan(ratio), the slip angle for a sideways over a ground speed (which is never 0, so that this
// is atan2 of the two). It runs in every tyre sub-step, where the library's atan2 took a good
// share of the wheel's time: this is the single-precision form of Cephes' atanf (two range
// reductions, then a minimax polynomial), within about 2e-7 of the exact angle.
float SlipAngle(float ratio) {
  const float a = std::abs(ratio);
  float base = 0.f;
  float x = a;
  if (a > 2.414213562f) {  // tan(3π/8)
    base = 0.5f * Mathf::kPi;
    x = -1.f / a;
  } else if (a > 0.414213562f) {  // tan(π/8)
    base = 0.25f * Mathf::kPi;
    x = (a - 1.f) / (a + 1.f);
  }
  const float z = x * x;
  const float angle = base +
                      (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z -
                       3.33329491539e-1f) *
                          z * x +
                      x;
  return std::copysign(angle, ratio);
}

}  // namespace

void TyreContact::Drive(const TyreState& state, float h, float& angularVelocity) {
  angularVelocity += h * state.motorTorque / state.inertia;
  angularVelocity /= 1.f + h * state.dampingRate / state.inertia;
}

void TyreContact::Brake(const TyreState& state, float h, float& angularVelocity) {
  const float stop = h * state.brakeTorque / state.inertia;
  angularVelocity =
      std::abs(angularVelocity) <= stop ? 0.f : angularVelocity - SignOf(angularVelocity) * stop;
}

void TyreContact::SpinFree(const TyreState& state, float dt, float& angularVelocity) {
  Drive(state, dt, angularVelocity);
  Brake(state, dt, angularVelocity);
}

TyreResult TyreContact::Solve(const TyreState& state, float dt, int substeps,
                              float& angularVelocity) {
  TyreResult result;
  const int steps = std::max(substeps, 1);
  const float h = dt / static_cast<float>(steps);
  const float radius = state.radius;
  const float forwardMass = std::max(state.forwardMass, 1e-3f);
  const float sidewaysMass = std::max(state.sidewaysMass, 1e-3f);
  const WheelFrictionCurve::Shape forwardShape(*state.forward);
  const WheelFrictionCurve::Shape sidewaysShape(*state.sideways);
  // Mass seen by a force at the tyre surface: the wheel's spin and the body pull together.
  const float surfaceMass = 1.f / (radius * radius / state.inertia + 1.f / forwardMass);
  const float forwardGrip = state.load * state.forward->stiffness;
  const float sidewaysGrip = state.load * state.sideways->stiffness;
  const float forwardPeak = std::max(forwardGrip * state.forward->extremumValue, 1e-6f);
  const float sidewaysPeak = std::max(sidewaysGrip * state.sideways->extremumValue, 1e-6f);
  // Everything that stays the same through the sub-steps, divided once.
  const float spinPerTorque = h / state.inertia;
  const float driveStep = state.motorTorque * spinPerTorque;
  const float damping = 1.f / (1.f + state.dampingRate * spinPerTorque);
  const float brakeStop = state.brakeTorque * spinPerTorque;
  const float spinPerForce = radius * spinPerTorque;
  const float forwardPerForce = h / forwardMass;
  const float sidewaysPerForce = h / sidewaysMass;
  // The force that cancels a slip speed within one sub-step, per m/s of it.
  const float holdCancel = forwardMass / h;  // a held wheel: the body alone
  const float rollCancel = surfaceMass / h;  // a rolling wheel: the body and the spin
  const float sidewaysCancel = sidewaysMass / h;
  const float holdTorque = state.brakeTorque / radius;
  const float toForwardPeak = 1.f / forwardPeak;
  const float toSidewaysPeak = 1.f / sidewaysPeak;
  float forwardSpeed = state.forwardSpeed;
  float sidewaysSpeed = state.sidewaysSpeed;

  for (int i = 0; i < steps; ++i) {
    angularVelocity = (angularVelocity + driveStep) * damping;
    const float slipSpeed = angularVelocity * radius - forwardSpeed;
    const float perGroundSpeed = 1.f / std::max(std::abs(forwardSpeed), kMinSlipSpeed);
    result.forwardSlip = slipSpeed * perGroundSpeed;
    result.sidewaysSlip = SlipAngle(sidewaysSpeed * perGroundSpeed);

    // A brake that can hold the wheel against the tyre leaves only the body to move.
    const float gripForce = forwardShape.Evaluate(result.forwardSlip) * forwardGrip;
    const float cancel = gripForce <= holdTorque ? holdCancel : rollCancel;
    float forwardForce = SignOf(slipSpeed) * std::min(gripForce, std::abs(slipSpeed) * cancel);
    float sidewaysForce = -SignOf(sidewaysSpeed) *
                          std::min(sidewaysShape.Evaluate(result.sidewaysSlip) * sidewaysGrip,
                                   std::abs(sidewaysSpeed) * sidewaysCancel);
    // One tyre cannot give full grip both ways at once: keep the pair inside the ellipse.
    const float fx = forwardForce * toForwardPeak;
    const float fy = sidewaysForce * toSidewaysPeak;
    const float reach = fx * fx + fy * fy;
    if (reach > 1.f) {
      const float scale = 1.f / std::sqrt(reach);
      forwardForce *= scale;
      sidewaysForce *= scale;
    }

    angularVelocity -= forwardForce * spinPerForce;
    angularVelocity = std::abs(angularVelocity) <= brakeStop
                          ? 0.f
                          : angularVelocity - SignOf(angularVelocity) * brakeStop;
    forwardSpeed += forwardForce * forwardPerForce;
    sidewaysSpeed += sidewaysForce * sidewaysPerForce;
    result.forwardImpulse += forwardForce * h;
    result.sidewaysImpulse += sidewaysForce * h;
  }
  return result;
}

}  // namespace vex
