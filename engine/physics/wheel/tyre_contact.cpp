#include "engine/physics/wheel/tyre_contact.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/mathf.hpp"

namespace vex {
namespace {

// Four tyres side by side: the model below runs on all four lanes at once (one SSE or NEON
// register each), with every branch of the scalar model turned into a per-lane choice.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = std::int32_t __attribute__((vector_size(16)));
static_assert(TyreContact::kLanes == 4);

Lanes Splat(float value) {
  return Lanes{value, value, value, value};
}
Lanes Select(LaneMask mask, Lanes yes, Lanes no) {
  return std::bit_cast<Lanes>((std::bit_cast<LaneMask>(yes) & mask) |
                              (std::bit_cast<LaneMask>(no) & ~mask));
}
Lanes Abs(Lanes value) {
  return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(value) & 0x7fffffff);
}
Lanes CopySign(Lanes magnitude, Lanes sign) {
  const LaneMask signBit = std::bit_cast<LaneMask>(Splat(-0.f));
  return std::bit_cast<Lanes>((std::bit_cast<LaneMask>(magnitude) & ~signBit) |
                              (std::bit_cast<LaneMask>(sign) & signBit));
}
Lanes Min(Lanes a, Lanes b) {
  return Select(b < a, b, a);
}
Lanes Max(Lanes a, Lanes b) {
  return Select(a < b, b, a);
}
bool Any(LaneMask mask) {
  return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

float SignOf(float value) {
  return value > 0.f ? 1.f : value < 0.f ? -1.f : 0.f;
}

// atan(ratio), the slip angle for a sideways over a ground speed (which is never 0, so that this
// is atan2 of the two). The library's atan2 took a good share of the wheel's time in every
// sub-step: this is the single-precision form of Cephes' atanf (two range reductions, then a
// minimax polynomial), within about 2e-7 of the exact angle.
Lanes SlipAngle(Lanes ratio) {
  const Lanes a = Abs(ratio);
  const LaneMask steep = a > 2.414213562f;              // beyond tan(3π/8)
  const LaneMask middle = ~steep & (a > 0.414213562f);  // beyond tan(π/8)
  const Lanes x = Select(steep, -1.f / a, Select(middle, (a - 1.f) / (a + 1.f), a));
  const Lanes base = Select(steep, Splat(0.5f * Mathf::kPi),
                            Select(middle, Splat(0.25f * Mathf::kPi), Splat(0.f)));
  const Lanes z = x * x;
  const Lanes angle = base +
                      (((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z -
                       3.33329491539e-1f) *
                          z * x +
                      x;
  return CopySign(angle, ratio);
}

// A friction curve per lane, as WheelFrictionCurve::Evaluate works it out (with its divisions
// done once per solve).
struct CurveLanes {
  Lanes extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, perRise, perFall;

  // The divisions, for the four lanes together once every lane is set.
  void Divide() {
    perRise = 1.f / extremumSlip;
    perFall =
        Select(asymptoteSlip > extremumSlip, 1.f / (asymptoteSlip - extremumSlip), Splat(0.f));
  }

  Lanes Evaluate(Lanes slip) const {
    const Lanes s = Abs(slip);
    const Lanes rise = s * perRise;
    const Lanes fall = (s - extremumSlip) * perFall;
    const Lanes rising = extremumValue * rise * (2.f - rise);
    const Lanes falling =
        extremumValue + (asymptoteValue - extremumValue) * fall * fall * (3.f - 2.f * fall);
    return Select(s < extremumSlip, rising, Select(s < asymptoteSlip, falling, asymptoteValue));
  }
};

void SetLane(CurveLanes& lanes, int lane, const WheelFrictionCurve& curve) {
  lanes.extremumSlip[lane] = curve.extremumSlip;
  lanes.extremumValue[lane] = curve.extremumValue;
  lanes.asymptoteSlip[lane] = curve.asymptoteSlip;
  lanes.asymptoteValue[lane] = curve.asymptoteValue;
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
  const TyreState* states[1] = {&state};
  TyreResult result;
  SolveLanes(states, &substeps, 1, dt, &angularVelocity, &result);
  return result;
}

void TyreContact::SolveLanes(const TyreState* const* states, const int* substeps, int count,
                             float dt, float* angularVelocities, TyreResult* results) {
  count = std::clamp(count, 0, kLanes);
  if (count == 0) return;
  // Every value the sub-steps use, lane by lane; lanes past `count` repeat the first tyre.
  Lanes stepCount, radius, inertia, forwardMass, sidewaysMass, load, forwardStiffness,
      sidewaysStiffness;
  Lanes motorTorque, brakeTorque, dampingRate, forwardSpeed, sidewaysSpeed, spin;
  CurveLanes forwardCurve, sidewaysCurve;
  LaneMask steps;
  int mostSteps = 1;
  int fewestSteps = std::numeric_limits<int>::max();
  for (int lane = 0; lane < kLanes; ++lane) {
    const int from = lane < count ? lane : 0;
    const TyreState& state = *states[from];
    steps[lane] = std::max(substeps[from], 1);
    mostSteps = std::max(mostSteps, static_cast<int>(steps[lane]));
    fewestSteps = std::min(fewestSteps, static_cast<int>(steps[lane]));
    stepCount[lane] = static_cast<float>(steps[lane]);
    radius[lane] = state.radius;
    inertia[lane] = state.inertia;
    forwardMass[lane] = std::max(state.forwardMass, 1e-3f);
    sidewaysMass[lane] = std::max(state.sidewaysMass, 1e-3f);
    load[lane] = state.load;
    forwardStiffness[lane] = state.forward->stiffness;
    sidewaysStiffness[lane] = state.sideways->stiffness;
    motorTorque[lane] = state.motorTorque;
    brakeTorque[lane] = state.brakeTorque;
    dampingRate[lane] = state.dampingRate;
    forwardSpeed[lane] = state.forwardSpeed;
    sidewaysSpeed[lane] = state.sidewaysSpeed;
    spin[lane] = angularVelocities[from];
    SetLane(forwardCurve, lane, *state.forward);
    SetLane(sidewaysCurve, lane, *state.sideways);
  }
  // The divisions of the set-up, four lanes at a time.
  const Lanes h = dt / stepCount;
  forwardCurve.Divide();
  sidewaysCurve.Divide();

  // Mass seen by a force at the tyre surface: the wheel's spin and the body pull together.
  const Lanes surfaceMass = 1.f / (radius * radius / inertia + 1.f / forwardMass);
  const Lanes forwardGrip = load * forwardStiffness;
  const Lanes sidewaysGrip = load * sidewaysStiffness;
  const Lanes forwardPeak = Max(forwardGrip * forwardCurve.extremumValue, Splat(1e-6f));
  const Lanes sidewaysPeak = Max(sidewaysGrip * sidewaysCurve.extremumValue, Splat(1e-6f));
  // Everything that stays the same through the sub-steps, divided once.
  const Lanes spinPerTorque = h / inertia;
  const Lanes driveStep = motorTorque * spinPerTorque;
  const Lanes damping = 1.f / (1.f + dampingRate * spinPerTorque);
  const Lanes brakeStop = brakeTorque * spinPerTorque;
  const Lanes spinPerForce = radius * spinPerTorque;
  const Lanes forwardPerForce = h / forwardMass;
  const Lanes sidewaysPerForce = h / sidewaysMass;
  // The force that cancels a slip speed within one sub-step, per m/s of it.
  const Lanes holdCancel = forwardMass / h;  // a held wheel: the body alone
  const Lanes rollCancel = surfaceMass / h;  // a rolling wheel: the body and the spin
  const Lanes sidewaysCancel = sidewaysMass / h;
  const Lanes holdTorque = brakeTorque / radius;
  const Lanes toForwardPeak = 1.f / forwardPeak;
  const Lanes toSidewaysPeak = 1.f / sidewaysPeak;
  Lanes forwardSlip = Splat(0.f);
  Lanes sidewaysSlip = Splat(0.f);
  Lanes forwardImpulse = Splat(0.f);
  Lanes sidewaysImpulse = Splat(0.f);

  for (int i = 0; i < mostSteps; ++i) {
    Lanes w = (spin + driveStep) * damping;
    const Lanes slipSpeed = w * radius - forwardSpeed;
    const Lanes perGroundSpeed = 1.f / Max(Abs(forwardSpeed), Splat(kMinSlipSpeed));
    const Lanes longitudinal = slipSpeed * perGroundSpeed;
    const Lanes lateral = SlipAngle(sidewaysSpeed * perGroundSpeed);

    // A brake that can hold the wheel against the tyre leaves only the body to move.
    const Lanes gripForce = forwardCurve.Evaluate(longitudinal) * forwardGrip;
    const Lanes cancel = Select(gripForce <= holdTorque, holdCancel, rollCancel);
    // Each force opposes its slip (grip is never negative, and no slip gives no force).
    Lanes forwardForce = CopySign(Min(gripForce, Abs(slipSpeed) * cancel), slipSpeed);
    Lanes sidewaysForce = CopySign(
        Min(sidewaysCurve.Evaluate(lateral) * sidewaysGrip, Abs(sidewaysSpeed) * sidewaysCancel),
        -sidewaysSpeed);
    // One tyre cannot give full grip both ways at once: keep the pair inside the ellipse.
    const Lanes fx = forwardForce * toForwardPeak;
    const Lanes fy = sidewaysForce * toSidewaysPeak;
    const Lanes reach = fx * fx + fy * fy;
    if (const LaneMask outside = reach > 1.f; Any(outside)) {
      Lanes scale = Splat(1.f);
      for (int lane = 0; lane < kLanes; ++lane) {
        if (outside[lane]) scale[lane] = 1.f / std::sqrt(reach[lane]);
      }
      forwardForce *= scale;
      sidewaysForce *= scale;
    }

    w -= forwardForce * spinPerForce;
    w = Select(Abs(w) <= brakeStop, Splat(0.f), w - CopySign(brakeStop, w));
    if (i < fewestSteps) {
      spin = w;
      forwardSpeed += forwardForce * forwardPerForce;
      sidewaysSpeed += sidewaysForce * sidewaysPerForce;
      forwardImpulse += forwardForce * h;
      sidewaysImpulse += sidewaysForce * h;
      forwardSlip = longitudinal;
      sidewaysSlip = lateral;
    } else {
      // Lanes with fewer sub-steps keep what their last one left.
      const LaneMask active = i < steps;
      spin = Select(active, w, spin);
      forwardSpeed = Select(active, forwardSpeed + forwardForce * forwardPerForce, forwardSpeed);
      sidewaysSpeed =
          Select(active, sidewaysSpeed + sidewaysForce * sidewaysPerForce, sidewaysSpeed);
      forwardImpulse = Select(active, forwardImpulse + forwardForce * h, forwardImpulse);
      sidewaysImpulse = Select(active, sidewaysImpulse + sidewaysForce * h, sidewaysImpulse);
      forwardSlip = Select(active, longitudinal, forwardSlip);
      sidewaysSlip = Select(active, lateral, sidewaysSlip);
    }
  }

  for (int lane = 0; lane < count; ++lane) {
    angularVelocities[lane] = spin[lane];
    results[lane] = {forwardImpulse[lane], sidewaysImpulse[lane], forwardSlip[lane],
                     sidewaysSlip[lane]};
  }
}

}  // namespace vex
