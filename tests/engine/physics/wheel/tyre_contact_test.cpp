#include "engine/physics/wheel/tyre_contact.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vex {
namespace {

const WheelFrictionCurve kForward{0.4f, 1.f, 0.8f, 0.5f, 1.f};
const WheelFrictionCurve kSideways{0.2f, 1.f, 0.5f, 0.75f, 1.f};
const WheelFrictionCurve kNoGrip{0.4f, 1.f, 0.8f, 0.5f, 0.f};

TyreState Tyre(float forwardSpeed, float sidewaysSpeed, float motor, float brake) {
  TyreState tyre;
  tyre.load = 3700.f;
  tyre.forwardSpeed = forwardSpeed;
  tyre.sidewaysSpeed = sidewaysSpeed;
  tyre.forwardMass = 375.f;
  tyre.sidewaysMass = 300.f;
  tyre.motorTorque = motor;
  tyre.brakeTorque = brake;
  tyre.dampingRate = 0.25f;
  tyre.radius = 0.35f;
  tyre.inertia = 1.2f;
  tyre.forward = &kForward;
  tyre.sideways = &kSideways;
  return tyre;
}

TEST(TyreContact, TyresSolvedTogetherComeOutAsEachWouldAlone) {
  // Driving, locked under the brake, sliding sideways, standing, and a hard launch with more
  // sub-steps than the others (its lane keeps stepping after theirs stop).
  const TyreState tyres[5] = {Tyre(4, 0.3f, 300, 0), Tyre(15, 0, 0, 5000), Tyre(8, -6, 100, 0),
                              Tyre(0, 0, 0, 0), Tyre(0.5f, 0.1f, 2000, 0)};
  const float startSpins[5] = {11.f, 40.f, 20.f, 0.f, 1.f};
  const int substeps[5] = {6, 6, 1, 9, 12};
  for (int first = 0; first < 2; ++first) {
    const int count = first == 0 ? 4 : 3;  // a full car, then a partial one
    const TyreState* states[TyreContact::kLanes];
    float spins[TyreContact::kLanes];
    TyreResult together[TyreContact::kLanes];
    for (int lane = 0; lane < count; ++lane) {
      states[lane] = &tyres[first + lane];
      spins[lane] = startSpins[first + lane];
    }
    TyreContact::SolveLanes(states, substeps + first, count, 0.02f, spins, together);
    for (int lane = 0; lane < count; ++lane) {
      SCOPED_TRACE(first + lane);
      float spin = startSpins[first + lane];
      const TyreResult alone =
          TyreContact::Solve(tyres[first + lane], 0.02f, substeps[first + lane], spin);
      EXPECT_EQ(spins[lane], spin);
      EXPECT_EQ(together[lane].forwardImpulse, alone.forwardImpulse);
      EXPECT_EQ(together[lane].sidewaysImpulse, alone.sidewaysImpulse);
      EXPECT_EQ(together[lane].forwardSlip, alone.forwardSlip);
      EXPECT_EQ(together[lane].sidewaysSlip, alone.sidewaysSlip);
    }
  }
}

TEST(TyreContact, TheSlipAngleIsTheAngleOfTheContactVelocity) {
  // Without grip the speeds stay as they are, so the slip angle is atan2(sideways, |forward|),
  // across the whole range of ratios and both signs; ground speeds under 0.1 m/s count as 0.1.
  struct Case {
    float forward, sideways, ground;
  };
  const Case cases[] = {{10, 0.5f, 10}, {10, -3, 10},       {-4, 4, 4},       {2, 9, 2},
                        {1, -60, 1},    {0.f, 0.05f, 0.1f}, {0.02f, -5, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sideways / c.ground);
    TyreState tyre = Tyre(c.forward, c.sideways, 0, 0);
    tyre.forward = &kNoGrip;
    tyre.sideways = &kNoGrip;
    float spin = c.forward / tyre.radius;
    const TyreResult result = TyreContact::Solve(tyre, 0.02f, 3, spin);
    EXPECT_NEAR(result.sidewaysSlip, std::atan2(c.sideways, c.ground), 1e-6f);
    EXPECT_EQ(result.sidewaysImpulse, 0.f);
  }
}

}  // namespace
}  // namespace vex
