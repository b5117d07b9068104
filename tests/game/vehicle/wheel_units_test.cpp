// The units the vehicle package's ground table and handling presets are written in, pinned
// against the engine's wheel: tyre force = curve(slip) × stiffness × load; forward slip is a slip
// ratio, sideways slip an angle in radians.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/wheel/tyre_contact.hpp"
#include "tests/engine/physics/physics_fixture.hpp"
#include "tests/engine/physics/wheel/wheel_rig.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

// A tyre on a body so heavy that no step's force is capped by what would stop the slip.
TyreState HeavyTyre(const WheelFrictionCurve& forward, const WheelFrictionCurve& sideways) {
  TyreState tyre;
  tyre.load = 4000.f;
  tyre.forwardMass = tyre.sidewaysMass = 1e7f;
  tyre.radius = 0.35f;
  tyre.inertia = 1e7f;
  tyre.forward = &forward;
  tyre.sideways = &sideways;
  return tyre;
}

WheelFrictionCurve Curve(float extremumSlip, float extremumValue, float asymptoteSlip,
                         float asymptoteValue, float stiffness) {
  return {extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness};
}

TEST(WheelUnits, SidewaysForceIsCurveAtTheSlipAngleTimesStiffnessTimesLoad) {
  const BehaviorType preset = BehaviorType::Create();
  const GroundMaterialFrictions asphalt;  // stiffness 1, skid threshold 0.25
  struct Case {
    float stiffness;
  } cases[] = {{asphalt.sidewaysStiffness}, {0.65f}};
  for (const Case& c : cases) {
    const WheelFrictionCurve forward =
        Curve(preset.forwardExtremumSlip_F, preset.forwardExtremumValue_F,
              preset.forwardAsymptoteSlip_F, preset.forwardAsymptoteValue_F, 1.f);
    const WheelFrictionCurve sideways =
        Curve(preset.sidewaysExtremumSlip_F, preset.sidewaysExtremumValue_F,
              preset.sidewaysAsymptoteSlip_F, preset.sidewaysAsymptoteValue_F, c.stiffness);
    TyreState tyre = HeavyTyre(forward, sideways);
    // Rolling at 10 m/s with the contact sliding sideways at the skid threshold's angle.
    tyre.forwardSpeed = 10.f;
    tyre.sidewaysSpeed = 10.f * std::tan(asphalt.slip);
    float spin = tyre.forwardSpeed / tyre.radius;
    const TyreResult result = TyreContact::Solve(tyre, 0.02f, 1, spin);
    EXPECT_NEAR(result.sidewaysSlip, asphalt.slip, 1e-4f);
    EXPECT_NEAR(-result.sidewaysImpulse / 0.02f, sideways.Evaluate(0.25f) * c.stiffness * 4000.f,
                1.f);
    EXPECT_NEAR(result.forwardSlip, 0.f, 1e-4f);
  }
  // The threshold (0.25 rad, 14.3°) lies below the preset's sideways peak (0.4 rad): a wheel
  // skids, marks and sounds before its grip saturates.
  EXPECT_LT(GroundMaterialFrictions().slip, preset.sidewaysExtremumSlip_F);
}

TEST(WheelUnits, ForwardSlipIsTheSurfaceSpeedsExcessOverTheGroundSpeed) {
  const BehaviorType preset = BehaviorType::Create();
  const WheelFrictionCurve forward =
      Curve(preset.forwardExtremumSlip_R, preset.forwardExtremumValue_R,
            preset.forwardAsymptoteSlip_R, preset.forwardAsymptoteValue_R, 1.f);
  const WheelFrictionCurve sideways = Curve(0.4f, 1.f, 0.5f, 0.75f, 1.f);
  TyreState tyre = HeavyTyre(forward, sideways);
  tyre.forwardSpeed = 10.f;
  float spin = 12.f / tyre.radius;  // the surface runs at 12 m/s
  const TyreResult result = TyreContact::Solve(tyre, 0.02f, 1, spin);
  EXPECT_NEAR(result.forwardSlip, 0.2f, 1e-4f);
  EXPECT_NEAR(result.forwardImpulse / 0.02f, forward.Evaluate(0.2f) * 4000.f, 1.f);
  // At a standstill the ground speed counts as 0.1 m/s.
  tyre.forwardSpeed = 0.f;
  spin = 0.05f / tyre.radius;
  EXPECT_NEAR(TyreContact::Solve(tyre, 0.02f, 1, spin).forwardSlip, 0.5f, 1e-4f);
}

class WheelUnitsOnTheRoad : public testing::PhysicsFixture {};

TEST_F(WheelUnitsOnTheRoad, ARealWheelReportsItsSlipAngleInRadians) {
  AddGround({400, 1, 400});
  testing::WheelRig rig = testing::WheelRig::Build({0, 0.45f, 0});
  RunSeconds(1.f);
  // Rolling at 10 m/s, heading 14.3° off the direction of travel.
  const float angle = 0.25f;
  rig.body->SetVelocity({10.f * std::sin(angle), 0.f, 10.f * std::cos(angle)});
  for (WheelCollider* wheel : rig.wheels) wheel->SetBrakeTorque(0.f);
  Step();
  for (WheelCollider* wheel : rig.wheels) {
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_NEAR(hit.sidewaysSlip, angle, 0.02f);
  }
}

}  // namespace
}  // namespace vex
