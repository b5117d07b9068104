/*
 * Checks torque split, tyre friction, gears, upgrades, wheel meshes and the anti-roll bar against
 * worked numbers. With ScriptedCar the wheel contacts are set by hand, the inputs go in through
 * pedals, levels or wheel fields, and the results are read from the wheels, the car or its body.
 * Two tests work without it: one drives a car built by PhysicsCarPrefab over a ground box, the
 * other builds a bare axle. Loops over cases build a new car for each case, so no smoothed value
 * or changed curve carries over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/wheel/wheel_collider.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/anti_roll_bar.hpp"
#include "game/prefabs/physics_car_prefab.hpp"
#include "tests/game/race/physics_car/physics_car_fixture.hpp"

namespace vex {
namespace {

using WheelSetTest = testing::PhysicsCarTest;

TEST_F(WheelSetTest, DriveTypeSplitsTheSmoothedTorqueAndBrakesSplit45To55) {
  struct Case {
    int driveType;
    float front;
    float rear;
  };
  // One step follows a jump to 1000 by 5 × 0.02 of the way: 100, then split per wheel.
  for (const Case& c :
       {Case{WheelSet::kAllWheel, 24.0f, 26.0f}, Case{WheelSet::kRearWheel, 0, 50.0f},
        Case{WheelSet::kFrontWheel, 50.0f, 0}}) {
    SCOPED_TRACE(c.driveType);
    // Starts the smoothed torque from zero again and points wheelSet and carWheels at the new car.
    // With the torque kept from the case before, the step towards 1000 would not end at 100.
    ScriptedCar();
    wheelSet->driveType = c.driveType;
    wheelSet->DriveTorque(1000.0f);
    // With all wheels driven the 100 splits 48 to 52 between the axles, then in half between the
    // sides: 24 for a front wheel and 26 for a rear one. With one driven axle its two wheels get
    // 50 apiece.
    EXPECT_FLOAT_EQ(carWheels[0]->motorTorque, c.front);
    EXPECT_FLOAT_EQ(carWheels[1]->motorTorque, c.front);
    EXPECT_FLOAT_EQ(carWheels[2]->motorTorque, c.rear);
    EXPECT_FLOAT_EQ(carWheels[3]->motorTorque, c.rear);
  }
  // Uses the car left by the last case. The brake shares apply to a wheel and are not halved
  // again: 200 × 0.45 = 90 in front and 200 × 0.55 = 110 at the rear. The handbrake reaches the
  // rear wheel in full and the front wheel not at all.
  wheelSet->SetBrake(200.0f);
  wheelSet->SetHandbrake(70.0f);
  EXPECT_FLOAT_EQ(carWheels[0]->brakeTorque, 90.0f);
  EXPECT_FLOAT_EQ(carWheels[3]->brakeTorque, 110.0f);
  EXPECT_FLOAT_EQ(carWheels[0]->handbrakeTorque, 0.0f);
  EXPECT_FLOAT_EQ(carWheels[2]->handbrakeTorque, 70.0f);
  // One empty reference out of four is enough to make the set incomplete.
  wheelSet->rearRight = Ref<CarWheel>();
  EXPECT_FALSE(wheelSet->AllWheelsSet());
}

TEST_F(WheelSetTest, FrictionFollowsSlipSpeedBrakesAndSurface) {
  // The first five values after the name are the input for one car; the last four are the curve
  // values expected on its front left wheel.
  struct Case {
    const char* name;
    float kmh;
    float forwardSlip;
    float sidewaysSlip;
    float brake;
    int layer;
    float forwardExtremum;
    float forwardStiffness;
    float sideExtremum;
    float sideAsymptote;
  };
  // "rolling" is the base the other rows depart from. "locking" has a slip of -3, so the divided
  // grip is raised by 3 × 8 %: 2000 / 1.6 × 1.24 = 1550, while both side values fall to 0.7 of
  // their base. "spinning" cuts the side peak to about 667 and the slide value to a quarter, 375.
  // "braking slowly" also doubles both side values. "gravel" changes the forward stiffness and
  // leaves the other checked values alone.
  const Case cases[] = {
      {"rolling", 15, 0, 0, 0, 23, 2000, 1, 2000, 1500},
      // Braking with the wheels straight halves the grip; at walking pace it is 4.5 times.
      {"braking", 15, 0, 0, 1, 23, 1000, 1, 2000, 1500},
      {"braking slowly", 4, 0, 0, 1, 23, 9000, 1, 4000, 3000},
      // A locking wheel: the traction divisor 1.6, raised by 8 % per unit of slip.
      {"locking", 15, -3, 0, 0, 23, 2000 / 1.6f * 1.24f, 1, 2000 * 0.7f, 1500 * 0.7f},
      // Wheelspin loses side grip down to a third.
      {"spinning", 15, 8, 0, 0, 23, 2000, 1, 2000 / 3.0f, 375},
      // A slide past the curve's end slip drops the side slide value by that share.
      {"sliding", 15, 0, 1.0f, 0, 23, 2000, 1, 2000, 750},
      {"gravel", 15, 0, 0, 0, 25, 2000, 0.8f, 2000, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedCar();
    StandOn(Ground(c.layer), c.forwardSlip, c.sidewaysSlip);
    // The pedal and the contacts are set before the steps, and the curves are read after the
    // second step at the same speed.
    car->Brake(c.brake);
    StepAt(c.kmh);
    StepAt(c.kmh);
    const WheelFrictionCurve& forward = wheels[0]->GetForwardFriction();
    const WheelFrictionCurve& side = wheels[0]->GetSidewaysFriction();
    EXPECT_NEAR(forward.extremumValue, c.forwardExtremum, 0.5f);
    EXPECT_NEAR(forward.stiffness, c.forwardStiffness, 1e-5f);
    EXPECT_NEAR(side.extremumValue, c.sideExtremum, 0.5f);
    EXPECT_NEAR(side.asymptoteValue, c.sideAsymptote, 0.5f);
  }
}

TEST_F(WheelSetTest, AWheelInTheAirKeepsItsCurvesAndReportsNoSurface) {
  ScriptedCar();
  // Starts at 0 so that the -1 expected below can come only from the event.
  int layer = 0;
  carWheels[0]->slipEvent.Add([&layer](int l, float, float) { layer = l; });
  // A copy, not a reference: a reference would follow the wheel's curve and the comparison below
  // would always hold.
  const WheelFrictionCurve before = wheels[0]->GetForwardFriction();
  StepAt(30);
  EXPECT_EQ(layer, -1);
  EXPECT_EQ(wheels[0]->GetForwardFriction().extremumValue, before.extremumValue);
  StandOn(Ground(24), 0, 0);
  StepAt(30);
  EXPECT_EQ(layer, 24);
}

using CarPhysicsTest = testing::PhysicsCarTest;

TEST_F(CarPhysicsTest, AutomaticPedalsEngageGearsAndTheHandbrakeBlocksShifts) {
  CarPhysics& c = ScriptedCar();
  c.automatic = true;
  runtime.Step();
  EXPECT_EQ(c.Gear(), CarPhysics::kNeutral);
  EXPECT_EQ(c.GearLabel(), "N");
  // A handbrake pulled by as little as 0.2 holds the car in neutral, though the same throttle
  // engages first gear once it is released.
  c.Handbrake(0.2f);
  c.Throttle(0.9f);
  EXPECT_EQ(c.Gear(), CarPhysics::kNeutral);
  c.Handbrake(0.0f);
  std::vector<bool> engaged;
  c.driveEngaged.Add([&engaged](bool forward) { engaged.push_back(forward); });
  c.Throttle(0.9f);
  // Gear numbers are indices into gearRatios, not the labels: 0 is reverse (-3.0), 1 is neutral
  // (0.0) and 2 is the first forward gear (3.0).
  EXPECT_EQ(c.Gear(), 2);
  EXPECT_EQ(c.GearLabel(), "1");
  EXPECT_EQ(c.ThrottleInput(), 0.0f);  // a shift clears the throttle
  c.Brake(0.9f);                       // standing: back to neutral
  EXPECT_EQ(c.Gear(), CarPhysics::kNeutral);
  // Reverse takes a second press of the brake, because the first one ended in neutral.
  c.Brake(0.9f);
  EXPECT_EQ(c.Gear(), 0);
  EXPECT_EQ(c.GearLabel(), "R");
  // In reverse the pedals swap.
  c.Brake(0.7f);
  EXPECT_FLOAT_EQ(c.ThrottleInput(), 0.7f);
  // Forward and reverse were reported once apiece; the return to neutral between them was not.
  EXPECT_EQ(engaged, (std::vector<bool>{true, false}));
}

TEST_F(CarPhysicsTest, AngularDampingRisesElevenfoldBy100Kmh) {
  CarPhysics& c = ScriptedCar();
  StepAt(30);
  // At 30 km/h the damping is still the 0.05 set by the fixture; at 100 km/h it has reached 0.55.
  EXPECT_FLOAT_EQ(body->GetAngularDrag(), 0.05f);
  StepAt(100);
  EXPECT_NEAR(body->GetAngularDrag(), 0.05f * 11.0f, 1e-4f);
  EXPECT_NEAR(c.Speed(), 100.0f, 0.01f);
}

TEST_F(CarPhysicsTest, AboveTheRevLimitOnlyEngineBrakingActs) {
  CarPhysics& c = ScriptedCar();
  c.maxRpm = 2000.0f;
  runtime.Step();
  c.ShiftTo(2);
  for (ScriptedWheel* wheel : wheels) wheel->rpm = 400.0f;  // × 3 × 3.5 = 4200 rpm
  // Runs 400 steps of 0.02 s, which is 8 s. The throttle is pressed again before each step, so the
  // negative torque at the end cannot come from a released pedal.
  for (int i = 0; i < 400; ++i) {
    c.Throttle(1.0f);
    StepAt(60);
  }
  EXPECT_GT(c.EngineRpm(), c.maxRpm);
  EXPECT_LT(c.EngineTorque(), 0.0f);
}

TEST_F(CarPhysicsTest, UpgradeAndSuspensionLevelsReachTheWheels) {
  CarPhysics& c = ScriptedCar();
  runtime.Step();
  c.SetEngineLevelA(10);
  c.SetBrakeLevel(5);
  c.SetHandlingLevel(50);
  c.ApplyUpgradeLevels();
  // Engine level 10 adds 5.2 % to 400, which makes 420.8, and brake level 5 adds a fifth to 100,
  // which makes 120.
  EXPECT_FLOAT_EQ(c.maxTorque, 400.0f * 1.052f);
  EXPECT_FLOAT_EQ(c.brakeTorque, 100.0f * 1.2f);
  EXPECT_FLOAT_EQ(c.sideStiffness, 1.3f);
  c.SetRideHeightLevel(3);
  c.SetSuspensionLevel(0);
  // The two suspension setters act on the wheel at once: neither a step nor ApplyUpgradeLevels
  // lies between them and these checks.
  EXPECT_FLOAT_EQ(wheels[0]->GetSuspensionSpring().targetPosition, 0.43f * 0.75f);
  EXPECT_FLOAT_EQ(wheels[0]->GetSuspensionDistance(), 0.26f);
}

TEST_F(CarPhysicsTest, WheelMeshesStayUnderTheirWheelsAtSpeed) {
  // A mesh placed where the wheel touched the ground before the last step moved the body would
  // trail its wheel by a step's way (a third of a metre at 60 km/h).
  Ground(23)->GetTransform().SetLocalScale({400, 1, 400});
  CarPhysics& c =
      *PhysicsCarPrefab::Build("car", Vector3(0, 1.2f, -150))->GetComponent<CarPhysics>();
  // Gives up after 600 steps, or 12 s. The assertion below then stops the test, as meshes at a
  // lower speed would say little about trailing.
  for (int i = 0; i < 600 && c.Speed() < 60.0f; ++i) {
    c.Throttle(1.0f);
    runtime.Step();
  }
  ASSERT_GE(c.Speed(), 60.0f);
  const Ref<PhysicsWheel>* colliders[4] = {&c.frontLeftWheel, &c.frontRightWheel, &c.rearLeftWheel,
                                           &c.rearRightWheel};
  const Ref<Transform>* meshes[4] = {&c.frontLeftMesh, &c.frontRightMesh, &c.rearLeftMesh,
                                     &c.rearRightMesh};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const PhysicsWheel& wheel = **colliders[i];
    // Local positions leave out the way the car has driven, so what remains is the offset between
    // the wheel and its mesh.
    const Vector3 top = wheel.GetTransform().GetLocalPosition();
    const Vector3 mesh = (*meshes[i])->GetLocalPosition();
    EXPECT_NEAR(mesh.x, top.x, 0.01f);
    EXPECT_NEAR(mesh.z, top.z, 0.01f);
    EXPECT_LE(mesh.y, top.y);
    // The mesh may hang below the wheel's mount by the suspension's length at most; the small
    // allowance covers rounding.
    EXPECT_GE(mesh.y, top.y - wheel.GetSuspensionDistance() - 1e-4f);
  }
}

using AntiRollBarTest = testing::PhysicsCarTest;

TEST_F(AntiRollBarTest, PushesTheSidesOfAnAxleApartByTheirTravelDifference) {
  struct Case {
    const char* name;
    float leftTravel;  // share of the suspension, or -1 in the air
    float rightTravel;
    int rollSign;  // of the body's roll rate about its forward axis
    float leftSuspension = 0.3f;
    float carScale = 1.0f;
  };
  // Equal travel gives no roll, and unequal travel rolls the body towards the sign given. The left
  // wheel without travel counts as hanging free, which mirrors "right wheel in the air" and so
  // turns the sign to +1.
  const Case cases[] = {
      {"level", 0.5f, 0.5f, 0},
      {"right wheel hangs lower", 0.2f, 0.8f, -1},
      {"right wheel in the air", 0.2f, -1, -1},
      {"both in the air", -1, -1, 0},
      // A wheel without travel has no share to measure: it counts as in the air.
      {"left wheel without suspension travel", 0.5f, 0.5f, 1, 0.f},
      // A scaled frame's axes are longer than a metre: travel is measured in the wheel's frame.
      {"scaled car", 0.2f, 0.8f, -1, 0.3f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* root = GameObject::Create("car", Vector3(0, 5, 0), Quaternion::Identity());
    root->GetTransform().SetLocalScale(Vector3::One() * c.carScale);
    auto* rigid = root->AddComponent<Rigidbody>();
    rigid->SetUseGravity(false);
    rigid->SetMass(100.0f);
    auto* bar = root->AddComponent<AntiRollBar>();
    ScriptedWheel* sides[2] = {};
    for (int i = 0; i < 2; ++i) {
      GameObject* object = GameObject::Create("wheel", &root->GetTransform());
      object->GetTransform().SetLocalPosition(Vector3(i == 0 ? -0.8f : 0.8f, 0, 1.3f));
      sides[i] = object->AddComponent<ScriptedWheel>();
      if (i == 0) sides[i]->SetSuspensionDistance(c.leftSuspension);
      const float travel = i == 0 ? c.leftTravel : c.rightTravel;
      sides[i]->grounded = travel >= 0;
      // Puts the contact below the wheel by its radius plus the travelled share, in the wheel's
      // own frame: a share of 0.2 of 0.3 m lies 0.06 m beyond the radius. TransformPoint then
      // applies the car's scale, so the same share must come back from a car of double size.
      sides[i]->hit.point = object->GetTransform().TransformPoint(
          Vector3(0, -(sides[i]->GetRadius() + travel * sides[i]->GetSuspensionDistance()), 0));
    }
    bar->frontLeftWheel = Ref<PhysicsWheel>(sides[0]);
    bar->frontRightWheel = Ref<PhysicsWheel>(sides[1]);
    bool grounded = false;
    // A wheel in the air or without suspension length has no share to compare.
    if (c.leftTravel >= 0 && c.leftSuspension > 0) {
      EXPECT_NEAR(AntiRollBar::WheelTravel(*sides[0], grounded), c.leftTravel, 1e-5f);
    }
    runtime.Step();
    const float roll = rigid->GetAngularVelocity().z;
    // Dividing by a suspension length of zero would show up here as an infinite or undefined roll
    // rate.
    ASSERT_TRUE(std::isfinite(roll));
    if (c.rollSign == 0) {
      EXPECT_NEAR(roll, 0.0f, 1e-6f);
    } else {
      EXPECT_GT(roll * static_cast<float>(c.rollSign), 1e-4f);
    }
    // Takes this car away before the next case builds one at the same place.
    Object::DestroyImmediate(root);
  }
}

}  // namespace
}  // namespace vex
