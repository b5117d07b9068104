#include <gtest/gtest.h>

#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;
using testing::VehicleTest;

class Axle : public VehicleTest {
 protected:
  Axle() {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
    rig_.input->overrideInternalInputs = true;
    rig_.input->OverrideInputs(record_);
  }
  ScriptedCar rig_;
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
};

TEST_F(Axle, SteeringFollowsAtOneHundredFiftyDegreesPerSecond) {
  record_->steerInput = 1.f;
  int steps = 0;
  for (int frame = 0; frame < 100 && rig_.front->steerAngle < 40.f; ++frame) {
    Step();
    if (rig_.front->steerAngle > 0.f) ++steps;
  }
  EXPECT_EQ(steps, 14);  // 3 degrees per 0.02 s step, the last one smaller
  EXPECT_EQ(rig_.front->steerAngle, 40.f);
}

TEST_F(Axle, SteeringSplitsBetweenInnerAndOuterWheel) {
  rig_.front->steerAngle = 10.f;
  rig_.wheels[0]->ApplySteering(10.f);
  rig_.wheels[1]->ApplySteering(10.f);
  EXPECT_NEAR(rig_.physics[1]->GetSteerAngle(), 11.53f, 0.01f);  // inner (right) wheel
  EXPECT_NEAR(rig_.physics[0]->GetSteerAngle(), 9.21f, 0.01f);
  rig_.wheels[0]->ApplySteering(-10.f);
  EXPECT_NEAR(rig_.physics[0]->GetSteerAngle(), -11.53f, 0.01f);
}

TEST_F(Axle, HandbrakeActsFromAFifthAndParkHoldsEveryBrake) {
  ScriptedCar::Child<TORV_Gearbox>(rig_.car->GetGameObject(), "Gearbox");
  Step();
  struct Case {
    float handbrake;
    float perWheel;
  } cases[] = {{0.19f, 0.f}, {0.2f, 3500.f * 0.2f * 0.5f}};
  for (const Case& c : cases) {
    record_->handbrakeInput = c.handbrake;
    Step(3);  // record, controller, axle, wheel: the torque reaches the wheel in the third step
    EXPECT_NEAR(rig_.physics[2]->GetBrakeTorque(), c.perWheel, 0.01f) << c.handbrake;
  }
  record_->handbrakeInput = 0.f;
  rig_.rear->brakeMultiplier = 0.65f;
  rig_.car->Gearbox()->transmissionType = TransmissionType::Automatic_DNRP;
  rig_.car->Gearbox()->automaticGearSelector = GearSelector::P;
  Step(3);
  // In park each braked wheel holds half the axle's torque, whatever the pedal and multiplier.
  EXPECT_NEAR(rig_.physics[2]->GetBrakeTorque(), 1750.f, 0.01f);
  EXPECT_NEAR(rig_.physics[0]->GetBrakeTorque(), 1750.f, 0.01f);
}

TEST_F(Axle, PowerMultiplierScalesWhatTheWheelsGetNotWhatTheDifferentialWrote) {
  rig_.rear->isPower = true;
  rig_.rear->powerMultiplier = 2.f;
  rig_.rear->SetMotorTorque(100.f, 100.f);
  Step(3);  // nothing writes the torques again
  EXPECT_EQ(rig_.rear->leftMotorTorque, 100.f);
  EXPECT_EQ(rig_.physics[2]->GetMotorTorque(), 200.f);
}

TEST_F(Axle, MissingWheelLeavesTheOtherDriven) {
  Object::DestroyImmediate(&rig_.wheels[3]->GetGameObject());
  rig_.rear->isPower = true;
  rig_.rear->SetMotorTorque(100.f, 100.f);
  record_->brakeInput = 1.f;
  Step(3);
  EXPECT_EQ(rig_.physics[2]->GetMotorTorque(), 100.f);
  EXPECT_NEAR(rig_.physics[2]->GetBrakeTorque(), 1750.f, 0.01f);
}

TEST_F(Axle, AntiRollBarTurnsTheBodyTowardTheLessCompressedSide) {
  auto* ground = GameObject::Create("Ground", Vector3{0, -100, 0}, Quaternion::Identity())
                     ->AddComponent<BoxCollider>();
  struct Case {
    float leftTravel, rightTravel;
    float rollSign;
  } cases[] = {{0.5f, 0.5f, 0.f}, {0.8f, 0.2f, 1.f}};  // level first: the second one rolls it
  for (const Case& c : cases) {
    Rigidbody& body = *rig_.car->RigidBody();
    rig_.Ground(ground);
    const float travels[] = {c.leftTravel, c.rightTravel};
    for (int i = 0; i < 2; ++i) {
      ScriptedWheel& wheel = *rig_.physics[i];
      wheel.hit.point = wheel.GetTransform().TransformPoint(
          {0.f, -(travels[i] * wheel.GetSuspensionDistance() + wheel.GetRadius()), 0.f});
    }
    Step();  // the wheels take their new contacts
    body.SetAngularVelocity(Vector3::Zero());
    Step();
    const float roll = body.GetAngularVelocity().z;
    if (c.rollSign == 0.f) {
      EXPECT_NEAR(roll, 0.f, 1e-5f);
    } else {
      EXPECT_GT(roll * c.rollSign, 1e-3f);
    }
    EXPECT_NEAR(body.GetVelocity().y, 0.f, 1e-4f);  // equal and opposite forces
  }
}

// The bar's pushes on an upright axle go in as the couple between the wheels: the body moves as
// a twin body pushed at both wheels by hand does, whether it moves freely or is held at its height.
TEST_F(Axle, AntiRollBarMovesTheBodyAsItsTwoPushesWould) {
  auto* ground = GameObject::Create("Ground", Vector3{0, -100, 0}, Quaternion::Identity())
                     ->AddComponent<BoxCollider>();
  const Vector3 apart{50.f, 0.f, 0.f};  // so that the twin's box does not touch the car's
  GameObject* twinObject = GameObject::Create("Twin", apart, Quaternion::Identity());
  Rigidbody& twin = *twinObject->AddComponent<Rigidbody>();
  twin.SetMass(1350.f);
  twin.SetUseGravity(false);
  twinObject->AddComponent<BoxCollider>()->SetSize({1.8f, 0.6f, 4.2f});
  Rigidbody& body = *rig_.car->RigidBody();
  rig_.Ground(ground);
  const float travels[] = {0.8f, 0.2f};
  for (int i = 0; i < 2; ++i) {
    ScriptedWheel& wheel = *rig_.physics[i];
    wheel.hit.point = wheel.GetTransform().TransformPoint(
        {0.f, -(travels[i] * wheel.GetSuspensionDistance() + wheel.GetRadius()), 0.f});
  }
  Step();  // the wheels take their contacts
  // A wheel's travel as its object stands now.
  const auto travel = [](const ScriptedWheel& wheel) {
    const Transform& frame = wheel.GetTransform();
    const float height = Vector3::Dot(wheel.hit.point - frame.GetPosition(), frame.Up());
    return (-height - wheel.GetRadius()) / wheel.GetSuspensionDistance();
  };
  for (const RigidbodyConstraints held :
       {RigidbodyConstraints::None, RigidbodyConstraints::FreezePositionY}) {
    for (Rigidbody* each : {&body, &twin}) {
      each->SetConstraints(held);
      each->SetPosition(each == &twin ? apart : Vector3::Zero());
      each->SetRotation(Quaternion::Identity());
      each->SetVelocity(Vector3::Zero());
      each->SetAngularVelocity(Vector3::Zero());
    }
    for (int step = 0; step < 3; ++step) {
      for (std::size_t axle = 0; axle < 2; ++axle) {
        const ScriptedWheel& left = *rig_.physics[2 * axle];
        const ScriptedWheel& right = *rig_.physics[2 * axle + 1];
        const float force =
            (travel(left) - travel(right)) * (axle == 0 ? rig_.front : rig_.rear)->antirollForce;
        const Transform& l = left.GetTransform();
        const Transform& r = right.GetTransform();
        twin.AddForceAtPosition(l.Up() * -force, l.GetPosition() + apart);
        twin.AddForceAtPosition(r.Up() * force, r.GetPosition() + apart);
      }
      Step();
    }
    const Vector3 spin = body.GetAngularVelocity();
    const Vector3 twinSpin = twin.GetAngularVelocity();
    const Vector3 velocity = body.GetVelocity();
    const Vector3 twinVelocity = twin.GetVelocity();
    for (std::size_t axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(spin[axis], twinSpin[axis], 1e-6f) << static_cast<int>(held) << " " << axis;
      EXPECT_NEAR(velocity[axis], twinVelocity[axis], 1e-6f)
          << static_cast<int>(held) << " " << axis;
    }
    if (held == RigidbodyConstraints::None) {
      EXPECT_GT(spin.z, 1e-2f);  // it does roll
    }
  }
}

}  // namespace
}  // namespace vex
