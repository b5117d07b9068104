/*
 * Whole-car driving tests: they write throttle, brake and steering into the input record, advance
 * the simulation and read the results from the drivetrain, stability aids and wheels. Comparisons
 * run the same manoeuvre twice with a respawn in between, changing one aid. A test that overrides
 * a component's setting first drives for half a second, because the preset is applied during that
 * time and would replace an earlier change. Expected values are mostly bounds or ratios rather
 * than exact figures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::DemoCarTest;

// The demo car on the engine's wheel colliders, driven through its record.
class Driving : public DemoCarTest {
 protected:
  // Looked up on each call rather than kept, so it follows car_ when that changes.
  TORV_Stability& Aids() { return *car_->Stability(); }
  // Runs up to `speed` km/h at full throttle (at most `seconds`).
  void RunUpTo(float speed, float seconds = 20.f) {
    // Speed is checked again after each 0.02 s slice, so the car may overshoot by one slice's
    // gain. Running out of time ends the loop in the same way, without a failure. The throttle is
    // released on return, leaving the car coasting.
    record_->throttleInput = 1.f;
    for (float t = 0.f; t < seconds && car_->speed < speed; t += 0.02f) Drive(0.02f);
    record_->throttleInput = 0.f;
  }
};

TEST_F(Driving, TorqueChainReachesTheRearWheelsForEveryDifferential) {
  for (DifferentialType type : {DifferentialType::Open, DifferentialType::Limited,
                                DifferentialType::FullLocked, DifferentialType::Direct}) {
    Drive(0.5f);  // the preset is applied; then this type is put in
    car_->Differential()->differentialType = type;
    record_->throttleInput = 1.f;
    Drive(2.f);
    const TORV_Differential& diff = *car_->Differential();
    const TORV_Gearbox& box = *car_->Gearbox();
    // The differential hands the gearbox's torque on, times the final drive, split in two.
    EXPECT_NEAR(diff.receivedTorqueAsNM, box.producedTorqueAsNM, 1e-3f);
    // Only the sum is compared, so the check holds however a type shares torque between the sides:
    // 200 N·m received must give 746 N·m in total.
    EXPECT_NEAR(diff.outputLeft + diff.outputRight, diff.receivedTorqueAsNM * 3.73f, 0.01f);
    EXPECT_GT(diff.producedTorqueAsNM, 100.f) << static_cast<int>(type);
    EXPECT_GT(car_->speed, 5.f) << static_cast<int>(type);
    // The next type then starts from a fresh launch instead of a rolling car.
    Respawn();
  }
}

TEST_F(Driving, AutomaticGearboxShiftsUpThroughTheGearsAndDownWhenBraking) {
  int highest = 0;
  record_->throttleInput = 1.f;
  // 900 slices of 0.02 s give 18 s of full throttle.
  for (int i = 0; i < 900; ++i) {
    Drive(0.02f);
    // The peak is tracked because the gear at the end of the run need not be the highest one
    // reached.
    highest = std::max(highest, car_->currentGear);
    if (car_->shiftingNow) {
      // No drive may pass through the gearbox while a shift is in progress.
      EXPECT_EQ(car_->Gearbox()->gearInput, 0.f);
    }
  }
  EXPECT_GE(highest, 3);
  EXPECT_GT(car_->speed, 120.f);
  record_->throttleInput = 0.f;
  record_->brakeInput = 1.f;
  // Held at a standstill, the brake would engage reverse: stop when the car does.
  for (int i = 0; i < 600 && car_->AbsoluteSpeed() >= 1.f; ++i) Drive(0.02f);
  EXPECT_LT(car_->AbsoluteSpeed(), 1.f);
  EXPECT_LE(car_->currentGear, 1);
}

TEST_F(Driving, ClutchSlipsAtTheStartAndEngagesOnceRolling) {
  Drive(0.5f);
  EXPECT_EQ(car_->Clutch()->clutchInput, 1.f);  // idling: pressed
  record_->throttleInput = 1.f;
  Drive(0.2f);
  // Sampled once, so both bounds test the same moment. An input of 1 is fully pressed and 0 fully
  // engaged; a value between them means the clutch is slipping.
  const float launching = car_->Clutch()->clutchInput;
  EXPECT_GT(launching, 0.f);
  EXPECT_LT(launching, 1.f);
  Drive(2.f);
  EXPECT_LT(car_->Clutch()->clutchInput, 0.05f);
}

TEST_F(Driving, AbsShortensTheStopFromOneHundred) {
  Drive(0.5f);
  Aids().ABS = true;
  RunUpTo(100.f);
  // Measured from where the run-up ended, so the distance covers braking only.
  const float start = ForwardPosition();
  record_->brakeInput = 1.f;
  bool engaged = false;
  for (int i = 0; i < 600 && car_->AbsoluteSpeed() > 0.5f; ++i) {
    Drive(0.02f);
    // Latched, since ABS may have let go again by the time the car stops.
    engaged = engaged || Aids().ABSEngaged;
  }
  const float withAbs = ForwardPosition() - start;
  EXPECT_TRUE(engaged);

  Respawn();
  Drive(0.5f);
  Aids().ABS = false;
  RunUpTo(100.f);
  const float lockedStart = ForwardPosition();
  record_->brakeInput = 1.f;
  for (int i = 0; i < 600 && car_->AbsoluteSpeed() > 0.5f; ++i) Drive(0.02f);
  const float locked = ForwardPosition() - lockedStart;
  // ABS has to save more than 5 %: against a 40 m locked stop it must stay under 38 m.
  EXPECT_LT(withAbs, locked * 0.95f) << withAbs << " m with ABS, " << locked << " m locked";
}

TEST_F(Driving, TcsHoldsTheRearWheelsSpinAtLaunch) {
  // Returns the largest forward slip of the rear left wheel during a 3 s launch. Starting from 0
  // means negative slip is ignored.
  auto peakSpin = [&](bool tcs) {
    Drive(0.5f);
    Aids().TCS = tcs;
    record_->throttleInput = 1.f;
    float peak = 0.f;
    for (int i = 0; i < 150; ++i) {
      Drive(0.02f);
      peak = std::max(peak, car_->Axles()->AxleList()[1]->leftWheelCollider->forwardSlip);
    }
    record_->throttleInput = 0.f;
    return peak;
  };
  // A slippery road makes the launch spin the wheels.
  Grounds().frictions[0].forwardStiffness = 0.3f;
  const float with = peakSpin(true);
  Respawn();
  const float without = peakSpin(false);
  // The peak must fall by more than a tenth, for example from 0.5 to below 0.45.
  EXPECT_LT(with, without * 0.9f) << with << " with TCS, " << without << " without";
}

TEST_F(Driving, EspChangesTheYawOfAHardTurn) {
  // Does one run-up and a 2 s full-lock turn under light throttle, then returns the car's heading.
  auto yawAfterTurn = [&](bool esp) {
    Drive(0.5f);
    Aids().ESP = esp;
    // The other helpers are switched off in both runs, leaving ESP as the only difference.
    Aids().steeringHelper = Aids().tractionHelper = false;
    RunUpTo(90.f);
    record_->throttleInput = 0.3f;
    record_->steerInput = 1.f;
    bool engaged = false;
    for (int i = 0; i < 100; ++i) {
      Drive(0.02f);
      engaged = engaged || Aids().ESPEngaged;
    }
    if (esp) {
      EXPECT_TRUE(engaged);
    }
    *record_ = TORV_Inputs();
    return car_->GetTransform().GetEulerAngles().y;
  };
  // Changed before the first drive, in which the preset is applied, so that neither run has its
  // steering limited or corrected.
  Settings().behaviorTypes[0].limitSteering = false;
  Settings().behaviorTypes[0].counterSteering = false;
  const float with = yawAfterTurn(true);
  Respawn();
  const float without = yawAfterTurn(false);
  EXPECT_GT(std::abs(with - without), 2.f) << with << " with ESP, " << without << " without";
}

TEST_F(Driving, WheelModelsFollowTheirWheelsWhereverTheyHang) {
  // The front left model hangs from the car's root, the others from their wheel's axle; the
  // front pair leans with camber and sits out by an offset, the front right wheel is mounted
  // turned on its axle and the rear left one is scaled.
  TORV_Axle& front = *car_->FrontAxle();
  front.leftWheelCollider->wheelModel->SetParent(&car_->GetTransform(), true);
  front.rightWheelCollider->GetTransform().SetLocalRotation(Quaternion::Euler(2.f, -3.f, 4.f));
  car_->RearAxle()->leftWheelCollider->GetTransform().SetLocalScale({1.2f, 0.8f, 1.2f});
  for (TORV_WheelCollider* wheel :
       {front.leftWheelCollider.Get(), front.rightWheelCollider.Get()}) {
    // Both sides get the same values; the expected pose below mirrors them by side.
    wheel->camber = 4.f;
    wheel->offset = 0.05f;
  }
  record_->throttleInput = 0.6f;
  record_->steerInput = 0.5f;
  Drive(1.5f);
  for (TORV_Axle* axle : {&front, car_->RearAxle()}) {
    for (TORV_WheelCollider* wheel :
         {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
      const PhysicsWheel& physics = *wheel->GetPhysicsWheel();
      const Transform& self = wheel->GetTransform();
      const bool left = self.GetLocalPosition().x < 0.f;
      // With an offset of 0.05, a model on the left is expected 0.05 along its wheel's Right axis
      // and one on the right 0.05 against it.
      const Vector3 centre =
          physics.GetWorldPosition() + self.Right() * (left ? wheel->offset : -wheel->offset);
      // Read from right to left: spin and steer turn the model in the wheel's own frame, the
      // wheel's world rotation follows, and camber leans the result about the wheel's Forward
      // axis. Another order would tilt the steering or spin axis. A camber of 4 becomes -4 degrees
      // on the left.
      const Quaternion turned =
          Quaternion::AngleAxis(left ? -wheel->camber : wheel->camber, self.Forward()) *
          self.GetRotation() *
          Quaternion::Euler(wheel->wheelSpinAngle, physics.GetSteerAngle(), 0.f);
      const Transform& model = *wheel->wheelModel;
      EXPECT_LT((model.GetPosition() - centre).Magnitude(), 1e-4f)
          << wheel->GetGameObject().GetName();
      EXPECT_LT(Quaternion::Angle(model.GetRotation(), turned), 0.05f)
          << wheel->GetGameObject().GetName();
    }
  }
  // Makes sure the wheels really were steered; at zero angle the steering part of the pose would
  // go untested.
  EXPECT_GT(std::abs(front.leftWheelCollider->GetPhysicsWheel()->GetSteerAngle()), 1.f);
}

}  // namespace
}  // namespace vex
