#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/wheel/scripted_wheel.hpp"
#include "engine/physics/wheel/wheel_system.hpp"
#include "tests/engine/physics/physics_fixture.hpp"
#include "tests/engine/physics/wheel/wheel_rig.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;
using testing::WheelRig;

class Wheels : public PhysicsFixture {
 protected:
  Wheels() {
    AddGround({400, 1, 400});
    rig_ = WheelRig::Build({0, 0.45f, 0});
  }
  WheelRig rig_;
};

TEST_F(Wheels, AtRestEachSpringCarriesItsSprungWeightAtItsTargetPosition) {
  RunSeconds(3);
  for (WheelCollider* wheel : rig_.wheels) {
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_NEAR(wheel->GetSprungMass(), WheelRig::kMass / 4, 1.f);
    const float weight = wheel->GetSprungMass() * 9.81f;
    EXPECT_NEAR(hit.force, weight, weight * 0.01f);
    const float reach = (wheel->GetTransform().GetPosition() - hit.point).Magnitude();
    const float compression = wheel->GetSuspensionDistance() + wheel->GetRadius() - reach;
    const JointSpring& spring = wheel->GetSuspensionSpring();
    EXPECT_NEAR(compression, spring.targetPosition * wheel->GetSuspensionDistance(), 2e-3f);
    Vector3 centre;
    Quaternion rotation;
    wheel->GetWorldPose(centre, rotation);
    EXPECT_NEAR(centre.y - hit.point.y, wheel->GetRadius(), 2e-3f);  // the tyre sits on the road
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
    EXPECT_NEAR(wheel->GetRpm(), 0.f, 1.f);
  }
  EXPECT_NEAR(rig_.body->GetVelocity().Magnitude(), 0.f, 0.01f);
}

TEST_F(PhysicsFixture, SoftSpringsStillRestAtTheirTargetPosition) {
  // Springs of a third of the car's weight per metre, as a soft suspension level sets them:
  // the car still stands on its wheels, each at its target share of the travel.
  AddGround();
  WheelRig rig = WheelRig::Build({0, 0.45f, 0});
  for (WheelCollider* wheel : rig.wheels) {
    wheel->SetSuspensionDistance(0.2f);
    wheel->SetSuspensionSpring({WheelRig::kMass * 9.81f / 8.f, 1500.f, 0.1f});
  }
  RunSeconds(4);
  for (WheelCollider* wheel : rig.wheels) {
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    const float reach = (wheel->GetTransform().GetPosition() - hit.point).Magnitude();
    EXPECT_NEAR(0.2f + wheel->GetRadius() - reach, 0.1f * 0.2f, 2e-3f);
  }
  EXPECT_GT(rig.body->GetTransform().GetPosition().y, 0.5f);  // the body clears the ground
}

TEST_F(PhysicsFixture, WheelsOfAKinematicCarRollWithTheGroundTheyPass) {
  // The run moves its cars by transform writes; their wheels still turn and touch.
  AddGround();
  // Carried at the rest height of its wheels: half the travel used.
  WheelRig rig = WheelRig::Build({0, 0.5f, 0});
  rig.body->SetKinematic(true);
  // A centre of mass ahead of the front axle leaves the rear wheels no share of the load.
  rig.body->SetCenterOfMass({0, 0, 2.f});
  for (int step = 1; step <= 100; ++step) {
    rig.body->GetTransform().SetPosition({0, 0.5f, step * 0.08f});
    Step();
  }
  const float rollingRpm = 4.f / 0.35f * 60.f / (2.f * 3.14159265f);  // 4 m/s: sub-stepped
  for (WheelCollider* wheel : rig.wheels) {
    WheelHit hit;
    ASSERT_TRUE(wheel->GetGroundHit(hit));
    EXPECT_TRUE(std::isfinite(wheel->GetRpm()));
    EXPECT_TRUE(std::isfinite(hit.forwardSlip));
    EXPECT_TRUE(std::isfinite(hit.sidewaysSlip));
  }
  EXPECT_NEAR(rig.wheels[0]->GetRpm(), rollingRpm, 5.f);
}

TEST_F(Wheels, TheCentreInTheWheelsOwnFrameIsItsWorldCentreBroughtBack) {
  // The rear right wheel is scaled, so its own frame is no longer in world metres.
  rig_.wheels[3]->GetTransform().SetLocalScale({1.5f, 2.f, 1.5f});
  RunSeconds(1);
  for (WheelCollider* wheel : rig_.wheels) {
    const Vector3 expected = wheel->GetTransform().InverseTransformPoint(wheel->GetWorldPosition());
    EXPECT_LT((wheel->GetPositionInOwnFrame() - expected).Magnitude(), 1e-5f);
    EXPECT_TRUE(wheel->IsGrounded());
  }
}

TEST_F(Wheels, MotorTorqueAcceleratesAndTheWheelsRollWithTheCar) {
  RunSeconds(1);
  rig_.Drive(300);
  RunSeconds(2);
  // Two wheels of 300 N·m at 0.35 m push 1714 N: a little over 1.1 m/s² on 1500 kg (less what
  // spins the wheels up).
  EXPECT_NEAR(rig_.ForwardSpeed(), 2.2f, 0.3f);
  const float rollingRpm = rig_.ForwardSpeed() / 0.35f * 60.f / (2.f * 3.14159265f);
  for (WheelCollider* wheel : rig_.wheels) EXPECT_NEAR(wheel->GetRpm(), rollingRpm, 5.f);
  WheelHit hit;
  ASSERT_TRUE(rig_.wheels[2]->GetGroundHit(hit));
  EXPECT_GT(hit.forwardSlip, 0.f);  // a driven tyre runs a little ahead of the ground
  EXPECT_NEAR(rig_.body->GetTransform().GetPosition().x, 0.f, 1e-3f);
}

TEST_F(Wheels, BrakeTorqueStopsTheCarAndNeverSpinsTheWheelsBackwards) {
  RunSeconds(1);
  rig_.body->SetVelocity({0, 0, 15});
  RunSeconds(0.5f);
  // 800 N·m on each wheel asks for about 6 m/s², within the tyres' grip: 2.5 s to stop.
  rig_.Brake(800);
  for (int step = 0; step < 150; ++step) {
    Step();
    for (WheelCollider* wheel : rig_.wheels) ASSERT_GE(wheel->GetRpm(), 0.f);
  }
  EXPECT_NEAR(rig_.body->GetVelocity().Magnitude(), 0.f, 0.02f);
  for (WheelCollider* wheel : rig_.wheels) EXPECT_NEAR(wheel->GetRpm(), 0.f, 0.5f);
  const float stoppedAt = rig_.body->GetTransform().GetPosition().z;
  RunSeconds(1);
  EXPECT_NEAR(rig_.body->GetTransform().GetPosition().z, stoppedAt, 0.01f);
}

TEST_F(Wheels, PositiveSteeringTurnsRight) {
  RunSeconds(1);
  rig_.Steer(20);
  rig_.Drive(300);
  RunSeconds(3);
  EXPECT_GT(rig_.body->GetAngularVelocity().y, 0.1f);
  EXPECT_GT(rig_.body->GetTransform().GetPosition().x, 0.5f);
  EXPECT_GT(rig_.body->GetTransform().GetEulerAngles().y, 10.f);
}

TEST_F(Wheels, SidewaysSlipHasTheSignOfTheSidewaysVelocity) {
  RunSeconds(1);
  for (const float sideways : {3.f, -3.f}) {
    rig_.body->SetVelocity({sideways, 0, 10});
    Step();
    WheelHit hit;
    ASSERT_TRUE(rig_.wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(std::signbit(hit.sidewaysSlip), std::signbit(sideways)) << sideways;
    EXPECT_GT(std::abs(hit.sidewaysSlip), 0.1f);
  }
}

TEST_F(Wheels, StiffnessZeroLeavesTheCarSliding) {
  RunSeconds(1);
  for (WheelCollider* wheel : rig_.wheels) {
    WheelFrictionCurve forward = wheel->GetForwardFriction();
    WheelFrictionCurve sideways = wheel->GetSidewaysFriction();
    forward.stiffness = 0;
    sideways.stiffness = 0;
    wheel->SetForwardFriction(forward);
    wheel->SetSidewaysFriction(sideways);
  }
  rig_.body->SetVelocity({3, 0, 5});
  rig_.Brake(5000);
  RunSeconds(1);
  EXPECT_NEAR(rig_.body->GetVelocity().x, 3.f, 0.05f);
  EXPECT_NEAR(rig_.body->GetVelocity().z, 5.f, 0.05f);
}

TEST_F(Wheels, ADisabledWheelGivesNoHitAndNoForceAndTheOthersCarryTheCar) {
  RunSeconds(1);
  rig_.wheels[0]->SetEnabled(false);
  RunSeconds(2);
  WheelHit hit;
  EXPECT_FALSE(rig_.wheels[0]->GetGroundHit(hit));
  EXPECT_FALSE(rig_.wheels[0]->IsGrounded());
  float carried = 0.f;
  for (int i = 1; i < 4; ++i) {
    ASSERT_TRUE(rig_.wheels[i]->GetGroundHit(hit));
    carried += hit.force;
  }
  const float weight = WheelRig::kMass * 9.81f;
  EXPECT_NEAR(carried, weight, weight * 0.02f);
  EXPECT_GT(rig_.body->GetTransform().GetPosition().y, 0.3f);  // still on its wheels
  // A wheel on an object that goes inactive has no ground either, from that moment.
  rig_.wheels[1]->GetGameObject().SetActive(false);
  EXPECT_FALSE(rig_.wheels[1]->IsGrounded());
  EXPECT_EQ(rig_.wheels[1]->GroundHit(), nullptr);
}

TEST_F(Wheels, WheelsInTheAirSpinFromMotorTorqueAndStopUnderTheBrake) {
  rig_.body->SetKinematic(true);
  rig_.body->GetTransform().SetPosition({0, 10, 0});
  rig_.wheels[2]->SetMotorTorque(100);
  RunSeconds(0.5f);
  EXPECT_FALSE(rig_.wheels[2]->IsGrounded());
  // 100 N·m on 1.2 kg·m² for 0.5 s: about 40 rad/s, less the damping.
  EXPECT_NEAR(rig_.wheels[2]->GetRpm(), 375.f, 25.f);
  rig_.wheels[2]->SetMotorTorque(0);
  rig_.wheels[2]->SetBrakeTorque(100);
  RunSeconds(0.5f);
  EXPECT_EQ(rig_.wheels[2]->GetRpm(), 0.f);
  Vector3 position;
  Quaternion rotation;
  rig_.wheels[2]->GetWorldPose(position, rotation);
  EXPECT_NEAR(position.y, 10.f - 0.3f, 1e-3f);  // hanging at full travel
}

TEST_F(PhysicsFixture, WheelsAddedBeforeTheirBodyCarryItOnceItIsThere) {
  AddGround();
  GameObject* cart = GameObject::Create("Cart", Vector3{0, 0.45f, 0}, Quaternion::Identity());
  std::vector<WheelCollider*> wheels;
  for (const Vector3& place :
       {Vector3{-0.8f, 0, 1}, Vector3{0.8f, 0, 1}, Vector3{-0.8f, 0, -1}, Vector3{0.8f, 0, -1}}) {
    GameObject* wheel = GameObject::Create("Wheel", &cart->GetTransform());
    wheel->GetTransform().SetLocalPosition(place);
    wheels.push_back(wheel->AddComponent<WheelCollider>());
    wheels.back()->SetRadius(0.35f);
  }
  cart->AddComponent<BoxCollider>()->SetSize({1.8f, 0.5f, 3.f});
  cart->AddComponent<Rigidbody>()->SetMass(400);
  RunSeconds(2);
  for (WheelCollider* wheel : wheels) {
    EXPECT_NEAR(wheel->GetSprungMass(), 100.f, 0.5f);
    EXPECT_TRUE(wheel->IsGrounded());
  }
  EXPECT_GT(cart->GetTransform().GetPosition().y, 0.3f);
}

TEST_F(PhysicsFixture, AWheelMovedToAnotherCarCarriesThatCar) {
  AddGround();
  WheelRig from = WheelRig::Build({-5, 0.45f, 0});
  WheelRig to = WheelRig::Build({5, 0.45f, 0});
  RunSeconds(0.5f);
  WheelCollider* moved = from.wheels[3];
  moved->GetTransform().SetParent(&to.body->GetTransform(), false);
  RunSeconds(0.5f);
  const auto carried = [](const WheelRig& rig) {
    float mass = 0.f;
    for (const WheelCollider* wheel : rig.wheels) mass += wheel->GetSprungMass();
    return mass;
  };
  // Three wheels now share the first car; the moved one helps carry the second.
  EXPECT_NEAR(carried(from) - moved->GetSprungMass(), WheelRig::kMass, 1.f);
  EXPECT_NEAR(carried(to) + moved->GetSprungMass(), WheelRig::kMass, 1.f);
  EXPECT_GT(moved->GetSprungMass(), 1.f);
}

TEST_F(PhysicsFixture, WheelsStepInTheWorldTheyJoinedAlsoAfterTheFirstWorldIsGone) {
  // Each world has its own wheels: a world made after the first still steps the wheels that
  // join it, and none of the first world's.
  BoxCollider& firstGround = AddGround();
  WheelRig first = WheelRig::Build({0, 0.45f, 0});
  RunSeconds(0.5f);
  // The first world goes with everything in it.
  Object::DestroyImmediate(&first.body->GetGameObject());
  Object::DestroyImmediate(&firstGround.GetGameObject());
  EngineSystems::ResetForTests();
  AddGround();
  WheelRig second = WheelRig::Build({0, 0.45f, 0});
  RunSeconds(2);
  for (WheelCollider* wheel : second.wheels) EXPECT_TRUE(wheel->IsGrounded());
  EXPECT_GT(second.body->GetTransform().GetPosition().y, 0.3f);  // on its wheels
}

TEST(WheelSettings, EachValueTheWheelCannotUseIsReplacedAndLoggedOnce) {
  std::vector<std::string> warnings;
  const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  GameObject* object = GameObject::Create("Front left");
  auto* wheel = object->AddComponent<WheelCollider>();
  WheelSettings wanted;
  wanted.mass = 18.f;
  wanted.radius = 0.34f;
  wanted.suspensionDistance = 0.25f;
  wheel->SetSettings(wanted);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(wheel->GetMass(), 18.f);
  EXPECT_EQ(wheel->GetSettings().radius, 0.34f);

  struct Case {
    const char* setting;
    void (*spoil)(WheelSettings&);
    float (*read)(const WheelSettings&);
    float expected;
  };
  const Case cases[] = {
      {"mass", [](WheelSettings& s) { s.mass = NAN; },
       [](const WheelSettings& s) { return s.mass; }, 18.f},
      {"radius", [](WheelSettings& s) { s.radius = -1.f; },
       [](const WheelSettings& s) { return s.radius; }, 1e-3f},
      {"spring target", [](WheelSettings& s) { s.suspensionSpring.targetPosition = 2.f; },
       [](const WheelSettings& s) { return s.suspensionSpring.targetPosition; }, 1.f},
      {"damper", [](WheelSettings& s) { s.suspensionSpring.damper = INFINITY; },
       [](const WheelSettings& s) { return s.suspensionSpring.damper; }, 4500.f},
      {"forward friction", [](WheelSettings& s) { s.forwardFriction.stiffness = -1.f; },
       [](const WheelSettings& s) { return s.forwardFriction.stiffness; }, 1.f},
      {"sub-steps below", [](WheelSettings& s) { s.stepsBelow = 0; },
       [](const WheelSettings& s) { return static_cast<float>(s.stepsBelow); }, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    warnings.clear();
    WheelSettings spoilt = wheel->GetSettings();
    c.spoil(spoilt);
    wheel->SetSettings(spoilt);
    EXPECT_EQ(c.read(wheel->GetSettings()), c.expected);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Front left"), std::string::npos) << warnings[0];
    wheel->SetSettings(wanted);
  }
  // Two bad values in one set: two lines, and the good values of the set still apply.
  warnings.clear();
  WheelSettings twice = wanted;
  twice.mass = -5.f;
  twice.dampingRate = NAN;
  twice.radius = 0.4f;
  wheel->SetSettings(twice);
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(wheel->GetRadius(), 0.4f);
  // The one-value setters go through the same check.
  warnings.clear();
  wheel->SetSuspensionDistance(-1.f);
  EXPECT_EQ(wheel->GetSuspensionDistance(), 0.f);
  EXPECT_EQ(warnings.size(), 1u);
  // The friction setters check only their own curve, as strictly: a bad curve keeps the last.
  warnings.clear();
  WheelFrictionCurve grip = wheel->GetSidewaysFriction();
  grip.extremumValue = 2.f;
  wheel->SetSidewaysFriction(grip);
  EXPECT_EQ(wheel->GetSidewaysFriction().extremumValue, 2.f);
  WheelFrictionCurve spoilt = grip;
  spoilt.asymptoteValue = NAN;
  wheel->SetSidewaysFriction(spoilt);
  spoilt = wheel->GetForwardFriction();
  spoilt.stiffness = -1.f;
  wheel->SetForwardFriction(spoilt);
  EXPECT_EQ(wheel->GetSidewaysFriction().extremumValue, 2.f);
  EXPECT_EQ(wheel->GetSidewaysFriction().asymptoteValue, grip.asymptoteValue);
  EXPECT_EQ(wheel->GetForwardFriction().stiffness, 1.f);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Front left"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("forward"), std::string::npos) << warnings[1];
  Log::RemoveSink(sink);
}

TEST(WheelLoads, TheBodysMassIsSharedSoTheLoadsBalanceAboutItsCentre) {
  struct Case {
    const char* name;
    float comZ;   // centre of mass ahead of the middle of the wheelbase
    float front;  // expected share of each front wheel
  };
  const Case cases[] = {
      {"centred", 0, 375}, {"nose heavy", 0.26f, 450}, {"tail heavy", -0.52f, 225}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float x[4] = {-0.8f, 0.8f, -0.8f, 0.8f};
    const float z[4] = {1.3f - c.comZ, 1.3f - c.comZ, -1.3f - c.comZ, -1.3f - c.comZ};
    float shares[4];
    WheelSystem::ShareMass(1500, x, z, 4, shares);
    EXPECT_NEAR(shares[0], c.front, 0.5f);
    EXPECT_NEAR(shares[1], c.front, 0.5f);
    EXPECT_NEAR(shares[2] + shares[3] + shares[0] + shares[1], 1500, 0.5f);
  }
  const float line[3] = {0, 0, 0};
  const float along[3] = {-1, 0, 1};
  float shares[3];
  WheelSystem::ShareMass(300, line, along, 3, shares);  // a single track: shared evenly
  EXPECT_NEAR(shares[0], 100, 1e-3f);
}

TEST(WheelFriction, TheCurveRisesToTheExtremumFallsToTheAsymptoteAndStaysFlat) {
  const WheelFrictionCurve curve{0.4f, 1.f, 0.8f, 0.5f, 1.f};
  EXPECT_EQ(curve.Evaluate(0), 0.f);
  EXPECT_GT(curve.Evaluate(0.1f), 0.3f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 1.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-0.4f), 1.f);
  EXPECT_GT(curve.Evaluate(0.6f), 0.5f);
  EXPECT_LT(curve.Evaluate(0.6f), 1.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(5.f), 0.5f);
}

TEST(ScriptedWheels, ReportWhatTheTestSetsAndRecordTheTorquesHandedIn) {
  GameObject* object = GameObject::Create("Wheel");
  auto* wheel = object->AddComponent<ScriptedWheel>();
  PhysicsWheel& asWheel = *wheel;
  wheel->rpm = 420;
  wheel->grounded = true;
  wheel->hit.forwardSlip = 0.3f;
  asWheel.SetMotorTorque(100);
  asWheel.SetMotorTorque(-20);
  asWheel.SetBrakeTorque(-5);
  EXPECT_EQ(asWheel.GetRpm(), 420.f);
  WheelHit hit;
  ASSERT_TRUE(asWheel.GetGroundHit(hit));
  EXPECT_EQ(hit.forwardSlip, 0.3f);
  EXPECT_EQ(wheel->motorTorques, (std::vector<float>{100, -20}));
  EXPECT_EQ(wheel->brakeTorques, std::vector<float>{0});
  wheel->SetEnabled(false);
  EXPECT_FALSE(asWheel.GetGroundHit(hit));
}

}  // namespace
}  // namespace vex
