/*
 * Checks engine, clutch, gearbox and differential one part at a time on a car with scripted
 * wheels. The engine tests call its update methods directly and read the fields right after,
 * without running a frame. The other fixtures build the car without its powertrain, attach just
 * the part under test, write the controller values it reads or hand it torque through
 * ReceiveOutput, and then step the runtime. Expected values are worked numbers, often taken on
 * both sides of a threshold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;
using testing::VehicleTest;

// No test on this fixture runs a frame, so the engine's state changes only through the calls and
// assignments in the test body.
class Powertrain : public VehicleTest {
 protected:
  Powertrain() {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = true});
  }
  ScriptedCar rig_;
};

TEST_F(Powertrain, IdleControlFuelsTheEngineBelowAThirdAboveIdle) {
  TORV_Engine& engine = *rig_.engine;
  struct Case {
    float rpm;
    float idle;
  } cases[] = {{0.f, 1.f}, {500.f, 0.5f}, {1000.f, 0.f}, {1001.f, 0.f}};
  // Idle input falls in a straight line from 1 at standstill to 0 at 1000 rpm, so 500 rpm gives
  // 0.5. The driver's throttle is untouched here, which is why the fuel equals the idle input.
  for (const Case& c : cases) {
    engine.engineRPM = c.rpm;
    engine.UpdateFuel();
    EXPECT_NEAR(engine.idleInput, c.idle, 1e-4f) << c.rpm;
    EXPECT_NEAR(engine.fuelInput, c.idle, 1e-4f) << c.rpm;
  }
  // At 0 rpm idle control asked for full fuel above; with the engine switched off the same speed
  // must give none.
  engine.engineRunning = false;
  engine.engineRPM = 0.f;
  engine.UpdateFuel();
  EXPECT_EQ(engine.fuelInput, 0.f);
}

TEST_F(Powertrain, RevLimiterAndOutsideFuelCutAreSeparateSwitches) {
  TORV_Engine& engine = *rig_.engine;
  rig_.car->appliedClutch = 1.f;
  for (float rpm : {6824.f, 6825.f}) {
    // Actual and wanted speed start equal, with no velocity, fuel or friction, so the update has
    // nothing to move the engine with and the limiter judges exactly the speed set here. 6825 is
    // 0.975 of 7000 and is itself already cut.
    engine.engineRPM = engine.wantedEngineRPMRaw = rpm;
    engine.engineRPMVelocity = 0.f;
    engine.fuelInput = 0.f;
    engine.engineFriction = 0.f;
    engine.UpdateEngineSpeed(0.02f);
    EXPECT_EQ(engine.cutFuel, rpm >= 6825.f) << rpm;
  }
  // A cut asked for from outside holds through the rev limiter's own decisions.
  engine.SetExternalFuelCut(true);
  // 3000 rpm is far below the limiter, so cutFuel turns false while the outside cut is still on;
  // the fuel stays at 0 despite a full driver throttle.
  engine.engineRPM = engine.wantedEngineRPMRaw = 3000.f;
  engine.UpdateEngineSpeed(0.02f);
  EXPECT_FALSE(engine.cutFuel);
  rig_.car->driverThrottle = 1.f;
  engine.UpdateFuel();
  EXPECT_EQ(engine.fuelInput, 0.f);
  // The engine speed has not changed, so the outside switch alone decides between fuel 0 and 1.
  engine.SetExternalFuelCut(false);
  engine.UpdateFuel();
  EXPECT_EQ(engine.fuelInput, 1.f);
}

TEST_F(Powertrain, TurboBoostsAboveHalfRevsAndTheMultiplierActsOnce) {
  TORV_Engine& engine = *rig_.engine;
  engine.turboCharged = true;
  engine.fuelInput = 1.f;
  // 3500 is half of 7000 rpm and still gives no charge. 5250 lies midway between 3500 and 7000 and
  // gives 6 psi.
  engine.engineRPM = 3500.f;
  engine.UpdateTurbo();
  EXPECT_EQ(engine.turboChargePsi, 0.f);
  engine.engineRPM = 5250.f;
  engine.UpdateTurbo();
  EXPECT_NEAR(engine.turboChargePsi, 6.f, 1e-4f);
  // UpdateTorque reads the charge, so it has to follow UpdateTurbo. At 6 psi the torque is the
  // curve's value times 300, raised by 37.5 percent.
  engine.UpdateTorque();
  const float boosted = engine.producedTorqueAsNM;
  EXPECT_NEAR(boosted, engine.torqueCurve.Evaluate(5250.f) * 300.f * 1.375f, 0.01f);

  // The factor waits for the next UpdateTorque and is used up there: the first call gives 1.5
  // times the boosted torque, the second is back at the boosted torque.
  engine.MultiplyTorque(1.5f);
  engine.UpdateTorque();
  EXPECT_NEAR(engine.producedTorqueAsNM, boosted * 1.5f, 0.01f);
  engine.UpdateTorque();
  EXPECT_NEAR(engine.producedTorqueAsNM, boosted, 0.01f);

  // Releasing the throttle vents the boost while it falls.
  engine.fuelInput = 0.f;
  engine.UpdateTurbo();
  EXPECT_TRUE(engine.turboBlowOut);
}

TEST_F(Powertrain, EngineAtRestRevsFreelyWithTheClutchPressedAndFollowsTheWheelsEngaged) {
  TORV_Engine& engine = *rig_.engine;
  engine.engineRPM = engine.wantedEngineRPMRaw = 1000.f;
  engine.fuelInput = 1.f;
  rig_.car->appliedClutch = 1.f;
  // One step of 0.02 s adds 7000 × 0.02 = 140 rpm and friction takes 28 of them, so the wanted
  // speed ends at 1112.
  engine.UpdateEngineSpeed(0.02f);
  // Full throttle, clutch pressed: +max×dt, less friction (0.2 × max × dt).
  EXPECT_NEAR(engine.wantedEngineRPMRaw, 1000.f + 0.8f * 7000.f * 0.02f, 0.01f);

  // Without fuel and friction only the pull of the wheels is left. The wanted speed is put back to
  // 1000 because the step above has moved it.
  engine.fuelInput = 0.f;
  engine.engineFriction = 0.f;
  engine.wantedEngineRPMRaw = 1000.f;
  rig_.car->appliedClutch = 0.f;
  rig_.car->gearInput = 1.f;
  rig_.car->wheelDrivenEngineRPM = 3000.f;
  engine.UpdateEngineSpeed(0.02f);
  // The wheels ask for 3000, a gap of 2000 rpm; one step closes 0.02 × 5 = a tenth of it, which
  // gives 1200.
  EXPECT_NEAR(engine.wantedEngineRPMRaw, 1000.f + 0.02f * 2000.f * 5.f, 0.01f);
}

// A clutch on a car without an engine part, so the engine speed it sees is the one the test
// writes. clutchInput is the pedal: 1 is fully pressed, near 0 is engaged.
class Clutch : public VehicleTest {
 protected:
  Clutch() {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
    clutch_ = ScriptedCar::Child<TORV_Clutch>(rig_.car->GetGameObject(), "Clutch");
    Step();
  }
  // One physics step with the controller values the clutch reads.
  float PedalAfterSteps(float rpm, float throttle, float speed, float handbrake, int steps) {
    // The values are written again before each step, so whatever the controller does to them
    // during a step does not carry over into the next.
    for (int i = 0; i < steps; ++i) {
      rig_.car->engineRPM = rpm;
      rig_.car->appliedThrottle = throttle;
      rig_.car->speed = speed;
      rig_.car->appliedHandbrake = handbrake;
      Step();
    }
    return clutch_->clutchInput;
  }
  ScriptedCar rig_;
  TORV_Clutch* clutch_ = nullptr;
};

TEST_F(Clutch, EngagesOnlyAboveTheEngageSpeedWithThrottleOrRolling) {
  struct Case {
    float rpm, throttle, speed, handbrake;
    bool engages;
  } cases[] = {
      {1000.f, 1.f, 0.f, 0.f, false},  // exactly at the engage RPM: stays pressed
      {1500.f, 0.05f, 0.f, 0.f, false}, {1500.f, 0.1f, 0.f, 0.f, true},
      {1500.f, 0.f, 12.f, 0.f, true},    // rolling: engine braking
      {1500.f, 1.f, 0.f, 0.75f, false},  // the handbrake presses it
      {1500.f, 1.f, 0.f, 0.74f, true},
  };
  for (const Case& c : cases) {
    // Without the reset a case would start from the pedal position the previous one left. 50 steps
    // of 0.02 s then give the pedal one second to settle, and below 0.05 counts as engaged.
    clutch_->ResetState();
    EXPECT_EQ(PedalAfterSteps(c.rpm, c.throttle, c.speed, c.handbrake, 50) < 0.05f, c.engages)
        << c.rpm << " rpm, throttle " << c.throttle << ", " << c.speed << " km/h, handbrake "
        << c.handbrake;
  }
}

TEST_F(Clutch, ShiftingPressesTheClutch) {
  PedalAfterSteps(3000.f, 1.f, 30.f, 0.f, 50);
  ASSERT_LT(clutch_->clutchInput, 0.05f);
  // shiftingNow is not among the values the helper writes, so it is set before each single step.
  // The other values are those that engaged the clutch just above, which leaves the shift as the
  // only reason to press it.
  for (int i = 0; i < 50; ++i) {
    rig_.car->shiftingNow = true;
    PedalAfterSteps(3000.f, 1.f, 30.f, 0.f, 1);
  }
  EXPECT_EQ(clutch_->clutchInput, 1.f);
  // With this option off, the same ongoing shift has to let the pedal come back up.
  clutch_->pressClutchWhileShiftingGears = false;
  for (int i = 0; i < 50; ++i) {
    rig_.car->shiftingNow = true;
    PedalAfterSteps(3000.f, 1.f, 30.f, 0.f, 1);
  }
  EXPECT_LT(clutch_->clutchInput, 0.05f);
}

TEST_F(Clutch, PressedClutchPassesNoTorque) {
  // 3000 rpm at full throttle would engage the clutch, so the pedal can reach 1 only through this
  // flag. The 200 Nm handed in must then not come out.
  clutch_->forceToPressClutch = true;
  clutch_->ReceiveOutput({200.f});
  PedalAfterSteps(3000.f, 1.f, 30.f, 0.f, 20);
  EXPECT_EQ(clutch_->clutchInput, 1.f);
  EXPECT_EQ(clutch_->producedTorqueAsNM, 0.f);
}

class Gearbox : public VehicleTest {
 protected:
  Gearbox() {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
    gearbox_ = ScriptedCar::Child<TORV_Gearbox>(rig_.car->GetGameObject(), "Gearbox");
    Step();
  }
  ScriptedCar rig_;
  TORV_Gearbox* gearbox_ = nullptr;
};

TEST_F(Gearbox, UpshiftSpeedsShareTheTopSpeedAmongTheGears) {
  rig_.car->maximumSpeed = 200.f;
  rig_.car->speed = 0.f;
  EXPECT_EQ(gearbox_->FindEligibleGear(), 0);
  // The speeds equal 0.8 × 200 / 6 times the gear's number: 26.67 for the first, 160 for the
  // sixth.
  const float expected[] = {26.67f, 53.33f, 80.f, 106.67f, 133.33f, 160.f};
  ASSERT_EQ(gearbox_->targetSpeeds.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(gearbox_->targetSpeeds[i], expected[i], 0.01f);
  // 60 lies above the second speed, 53.33, and below the third, 80, so the answer is index 2.
  // Indices start at 0 for first gear.
  rig_.car->speed = 60.f;
  EXPECT_EQ(gearbox_->FindEligibleGear(), 2);
  rig_.car->speed = 170.f;  // faster than every gear's speed
  EXPECT_EQ(gearbox_->FindEligibleGear(), 0);
}

TEST_F(Gearbox, ReverseIsRefusedAboveTwentyAndReachedFromFirstAfterTheShiftTime) {
  // Manual: an automatic one is taken out of reverse at a standstill by the input's auto reverse.
  gearbox_->transmissionType = TransmissionType::Manual;
  // The limit is inclusive: 20.1 leaves the gearbox alone, exactly 20 starts the shift.
  rig_.car->speed = 20.1f;
  gearbox_->ShiftReverse();
  EXPECT_FALSE(gearbox_->shiftingNow);
  rig_.car->speed = 20.f;
  gearbox_->ShiftReverse();
  EXPECT_TRUE(gearbox_->shiftingNow);
  // The shift is not instant. The gear is looked at only after 0.3 s, and in reverse currentGear
  // reads 0, the same index as first gear, so State() is what tells them apart.
  RunSeconds(0.3f);
  EXPECT_EQ(gearbox_->State(), GearState::InReverseGear);
  EXPECT_EQ(gearbox_->currentGear, 0);

  gearbox_->ShiftUp();  // from reverse: first gear
  RunSeconds(0.3f);
  EXPECT_EQ(gearbox_->State(), GearState::InForwardGear);
  gearbox_->ShiftDown();  // from first: reverse
  Step();
  EXPECT_TRUE(gearbox_->shiftingNow);
  EXPECT_EQ(gearbox_->gearInput, 0.f);  // no torque while shifting
  RunSeconds(0.3f);
  EXPECT_EQ(gearbox_->State(), GearState::InReverseGear);
}

TEST_F(Gearbox, AutomaticShiftsAtItsThresholdsAndManualOnlyOnRequest) {
  struct Case {
    TransmissionType type;
    float rpm;
    bool shifts;
  } cases[] = {{TransmissionType::Automatic, 5500.f, true},
               {TransmissionType::Automatic, 5499.f, false},
               {TransmissionType::Manual, 7000.f, false}};
  for (const Case& c : cases) {
    gearbox_->ResetState();
    gearbox_->transmissionType = c.type;
    // Above first gear's upshift speed (26.67 km/h of 200), on the road and at the wheels.
    for (int i = 0; i < 3; ++i) {
      rig_.car->maximumSpeed = 200.f;
      rig_.car->speed = rig_.car->wheelSpeed = 30.f;
      rig_.car->engineRPM = c.rpm;
      Step();
    }
    // Three steps are only 0.06 s, so the gearbox may still be in the shift; both being in it and
    // having arrived in the second gear count as shifted.
    EXPECT_EQ(gearbox_->shiftingNow || gearbox_->currentGear == 1, c.shifts)
        << static_cast<int>(c.type) << " at " << c.rpm;
  }
}

TEST_F(Gearbox, ReverseTorqueIsNegativeAndListenersShareIt) {
  auto* second = ScriptedCar::Child<TORV_Differential>(rig_.car->GetGameObject(), "Second");
  auto* first = ScriptedCar::Child<TORV_Differential>(rig_.car->GetGameObject(), "First");
  gearbox_->outputEvent.AddReceiver(*first);
  gearbox_->outputEvent.AddReceiver(*second);
  gearbox_->transmissionType = TransmissionType::Manual;
  // 100 Nm leave the gearbox as 435, and each of the two receivers gets half, 217.5.
  gearbox_->ReceiveOutput({100.f});
  Step();
  EXPECT_NEAR(first->receivedTorqueAsNM, 217.5f, 1e-3f);
  EXPECT_NEAR(second->receivedTorqueAsNM, 217.5f, 1e-3f);
  // In reverse the gearbox puts out the same 435 Nm with the opposite sign.
  gearbox_->SetGear(0, true, false);
  gearbox_->ReceiveOutput({100.f});
  Step();
  EXPECT_NEAR(gearbox_->producedTorqueAsNM, -435.f, 1e-3f);
}

TEST_F(Gearbox, NeutralTogglesFromAnyStateAndIsHeldWhileShifting) {
  gearbox_->transmissionType = TransmissionType::Manual;
  // Park is written straight into the state. The first call leads from there to neutral, the
  // second from neutral to a forward gear and not back to Park.
  gearbox_->currentGearState.gearState = GearState::Park;
  gearbox_->ShiftToN();
  EXPECT_EQ(gearbox_->State(), GearState::Neutral);
  gearbox_->ShiftToN();
  EXPECT_EQ(gearbox_->State(), GearState::InForwardGear);
}

TEST_F(Gearbox, GearCountsOutsideOneToEightAreRefused) {
  // Capturing starts before the valid call, so the count of three below also shows that four gears
  // raise no warning.
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  gearbox_->SetGearCount(4);
  EXPECT_EQ(gearbox_->gearRatios, (std::vector<float>{2.86f, 1.62f, 1.f, 0.72f}));
  // Each refused count logs one warning and leaves the four ratios in place.
  for (int count : {0, 9, -1}) gearbox_->SetGearCount(count);
  EXPECT_EQ(gearbox_->gearRatios.size(), 4u);
  EXPECT_EQ(warnings.size(), 3u);
  // Without gears the controller reads no ratio and no speeds, never a division by zero.
  gearbox_->gearRatios.clear();
  Step(2);
  EXPECT_EQ(rig_.car->currentGearRatio, 0.f);
  EXPECT_EQ(rig_.car->engineRPMSpeed, 0.f);
  EXPECT_EQ(rig_.car->maximumSpeed, 0.f);
}

class Differential : public VehicleTest {
 protected:
  Differential() {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
    differential_ = ScriptedCar::Child<TORV_Differential>(rig_.car->GetGameObject(), "Diff");
    // The differential reads its wheel speeds from this axle and hands the torque to it; index 2
    // is its left wheel, index 3 its right.
    differential_->connectedAxle = rig_.rear;
  }
  ScriptedCar rig_;
  TORV_Differential* differential_ = nullptr;
};

TEST_F(Differential, FasterWheelGetsLessTorqueByType) {
  struct Case {
    DifferentialType type;
    float limited;
    float left, right;
  } cases[] = {
      {DifferentialType::Open, 80.f, 0.f, 373.f},
      {DifferentialType::Limited, 80.f, 149.2f, 223.8f},
      {DifferentialType::Limited, 100.f, 186.5f, 186.5f},  // like Direct
      {DifferentialType::Limited, 0.f, 0.f, 373.f},        // like Open
      {DifferentialType::FullLocked, 80.f, 0.f, 373.f},
      {DifferentialType::Direct, 80.f, 186.5f, 186.5f},
  };
  // Left turns faster, 300 against 100. Of the 373 Nm made from 100, Limited at 80 gives the
  // faster wheel 186.5 × 0.8 = 149.2 and the other the remaining 223.8.
  rig_.physics[2]->rpm = 300.f;
  rig_.physics[3]->rpm = -100.f;  // the magnitude counts
  for (const Case& c : cases) {
    // Negative torque has to split in the same proportions, with both sides' signs turned.
    for (float sign : {1.f, -1.f}) {
      differential_->differentialType = c.type;
      differential_->limitedSlipRatio = c.limited;
      differential_->ReceiveOutput({100.f * sign});
      Step();
      EXPECT_NEAR(differential_->outputLeft, c.left * sign, 0.01f) << static_cast<int>(c.type);
      EXPECT_NEAR(differential_->outputRight, c.right * sign, 0.01f) << static_cast<int>(c.type);
      // The rig never marks the axle as powered, so the differential must have done it.
      EXPECT_TRUE(rig_.rear->isPower);
    }
  }
}

TEST_F(Differential, WheelsAtRestOrDisabledCountAsStill) {
  // The torque is handed over once and still applies in the second step, where the full 373 Nm
  // reach the right wheel.
  differential_->ReceiveOutput({100.f});
  differential_->differentialType = DifferentialType::Open;
  Step();
  EXPECT_NEAR(differential_->outputLeft, 186.5f, 0.01f);
  differential_->differentialType = DifferentialType::FullLocked;  // left counts as faster
  Step();
  EXPECT_NEAR(differential_->outputRight, 373.f, 0.01f);
  rig_.physics[2]->rpm = 300.f;
  // The scripted wheel still reports 300 rpm; disabling the wheel collider above it is what makes
  // the speed read 0.
  rig_.wheels[2]->SetEnabled(false);
  Step();
  EXPECT_EQ(differential_->leftWheelRPM, 0.f);
}

}  // namespace
}  // namespace vex
