#include "engine/physics/wheel/tyre_contact.hpp"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

float SignOf(float value) {
  return value > 0.f ? 1.f : value < 0.f ? -1.f : 0.f;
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
  // Mass seen by a force at the tyre surface: the wheel's spin and the body pull together.
  const float surfaceMass = 1.f / (radius * radius / state.inertia + 1.f / forwardMass);
  const float forwardGrip = state.load * state.forward->stiffness;
  const float sidewaysGrip = state.load * state.sideways->stiffness;
  const float forwardPeak = std::max(forwardGrip * state.forward->extremumValue, 1e-6f);
  const float sidewaysPeak = std::max(sidewaysGrip * state.sideways->extremumValue, 1e-6f);
  float forwardSpeed = state.forwardSpeed;
  float sidewaysSpeed = state.sidewaysSpeed;

  for (int i = 0; i < steps; ++i) {
    Drive(state, h, angularVelocity);
    const float slipSpeed = angularVelocity * radius - forwardSpeed;
    const float groundSpeed = std::max(std::abs(forwardSpeed), kMinSlipSpeed);
    result.forwardSlip = slipSpeed / groundSpeed;
    result.sidewaysSlip = std::atan2(sidewaysSpeed, groundSpeed);

    // A brake that can hold the wheel against the tyre leaves only the body to move.
    const float gripForce = state.forward->Evaluate(result.forwardSlip) * forwardGrip;
    const float stopMass = state.brakeTorque >= gripForce * radius ? forwardMass : surfaceMass;
    float forwardForce =
        SignOf(slipSpeed) * std::min(gripForce, std::abs(slipSpeed) * stopMass / h);
    float sidewaysForce = -SignOf(sidewaysSpeed) *
                          std::min(state.sideways->Evaluate(result.sidewaysSlip) * sidewaysGrip,
                                   std::abs(sidewaysSpeed) * sidewaysMass / h);
    // One tyre cannot give full grip both ways at once: keep the pair inside the ellipse.
    const float fx = forwardForce / forwardPeak;
    const float fy = sidewaysForce / sidewaysPeak;
    const float reach = fx * fx + fy * fy;
    if (reach > 1.f) {
      const float scale = 1.f / std::sqrt(reach);
      forwardForce *= scale;
      sidewaysForce *= scale;
    }

    angularVelocity -= h * forwardForce * radius / state.inertia;
    Brake(state, h, angularVelocity);
    forwardSpeed += h * forwardForce / forwardMass;
    sidewaysSpeed += h * sidewaysForce / sidewaysMass;
    result.forwardImpulse += forwardForce * h;
    result.sidewaysImpulse += sidewaysForce * h;
  }
  return result;
}

}  // namespace vex
