#pragma once

#include "engine/physics/wheel/wheel_friction_curve.hpp"

namespace vex {

// What one tyre works with during one physics step.
struct TyreState {
  float load = 0.f;           // N pressing the tyre onto the ground
  float forwardSpeed = 0.f;   // contact velocity along the rolling direction, m/s
  float sidewaysSpeed = 0.f;  // contact velocity to the right, m/s
  // Body mass the tyre moves along each direction at the contact (its share of the body, less
  // what turns the body instead of moving it), kg.
  float forwardMass = 1.f;
  float sidewaysMass = 1.f;
  float motorTorque = 0.f;  // N·m
  float brakeTorque = 0.f;  // N·m
  float dampingRate = 0.f;  // N·m per rad/s
  float radius = 0.5f;      // m
  float inertia = 1.f;      // of the wheel about its axle, kg·m²
  const WheelFrictionCurve* forward = nullptr;
  const WheelFrictionCurve* sideways = nullptr;
};

// What the tyre did: impulses on the body along the rolling and sideways directions (N·s) and
// the slips it ran at.
struct TyreResult {
  float forwardImpulse = 0.f;
  float sidewaysImpulse = 0.f;
  float forwardSlip = 0.f;
  float sidewaysSlip = 0.f;
};

// The tyre model: drive torques turn the wheel through its inertia, the slip between tyre and
// ground gives curve(slip) × stiffness × load, and each sub-step's force is capped at what
// would cancel the slip, so stiff tyres stay stable at any step length. The wheel and the body
// share the force, so spin and ground speed converge within the step.
class TyreContact {
 public:
  // Ground speeds below this count as this much when slips are measured (no division by zero
  // at a standstill).
  static constexpr float kMinSlipSpeed = 0.1f;

  // Tyres solved together, at most this many per call.
  static constexpr int kLanes = 4;

  static TyreResult Solve(const TyreState& state, float dt, int substeps, float& angularVelocity);
  // Solve for `count` tyres at once (a car's wheels), each with its own state, sub-step count and
  // spin; every tyre comes out as Solve alone would leave it.
  static void SolveLanes(const TyreState* const* states, const int* substeps, int count, float dt,
                         float* angularVelocities, TyreResult* results);
  // A wheel in the air: torques and damping change the spin only.
  static void SpinFree(const TyreState& state, float dt, float& angularVelocity);

 private:
  static void Drive(const TyreState& state, float h, float& angularVelocity);
  static void Brake(const TyreState& state, float h, float& angularVelocity);
};

}  // namespace vex
