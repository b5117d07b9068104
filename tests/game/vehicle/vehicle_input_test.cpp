/*
 * Feeds a scripted car hand-written input records and checks the commands, gear changes and engine
 * state that follow. The fixture shares one record with the car's input component and switches off
 * counter-steering, the limiter and the steering curve, so a test can turn on just the aid it
 * examines. Edits to the record take effect on the next step, which At() runs after setting the
 * road speed.
 */
#include <gtest/gtest.h>

#include "game/vehicle_setup/input/input_manager.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;
using testing::VehicleTest;

class VehicleInput : public VehicleTest {
 protected:
  VehicleInput() {
    // With the override on, a behaviour preset would put its own steering curve in place, as the
    // full-lock test does on purpose.
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = true});
    rig_.input->OverrideInputs(record_);
    rig_.input->counterSteering = false;
    rig_.input->steeringLimiter = false;
    rig_.input->steeringCurve = AnimationCurve();
  }
  // The commands after a frame of rolling at `speed` km/h (the floating body keeps its speed).
  TORV_VehicleInput& At(float speed) {
    // The body takes metres per second: 36 km/h becomes 10 m/s. The whole velocity is replaced, so
    // sideways and vertical motion is wiped too.
    rig_.car->RigidBody()->SetVelocity({0.f, 0.f, speed / 3.6f});
    Step();
    return *rig_.input;
  }
  // Every wheel reports `slip` sideways until its smoothed slip has settled on it.
  void SettleSidewaysSlip(float slip) {
    if (!ground_) {
      ground_ = GameObject::Create("Ground", Vector3{0, -100, 0}, Quaternion::Identity())
                    ->AddComponent<BoxCollider>();
    }
    rig_.Ground(ground_, 0.f, slip);
    RunSeconds(2.f);
  }
  ScriptedCar rig_;
  BoxCollider* ground_ = nullptr;
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
};

TEST_F(VehicleInput, RecordValuesPassClampedAtAnySpeed) {
  *record_ = TORV_Inputs(1.4f, 0.6f, -2.f, 0.3f, 0.f, 0.f, 0.f, 0.f);
  rig_.input->autoReverse = false;
  for (float speed : {0.f, 10.f, 24.f, 60.f}) {
    const TORV_VehicleInput& input = At(speed);
    EXPECT_EQ(input.throttleInput, 1.f) << speed;
    // The brake and handbrake always pass, and the steer is the driver's.
    EXPECT_EQ(input.brakeInput, 0.6f) << speed;
    EXPECT_EQ(input.handbrakeInput, 0.3f) << speed;
    EXPECT_EQ(input.steerInput, -1.f) << speed;
  }
  // NaN compares false with both bounds, so a clamp made of comparisons can let it through; the
  // command has to come out as 0.
  record_->throttleInput = std::nanf("");
  EXPECT_EQ(At(10.f).throttleInput, 0.f);
}

// At() is avoided here, since setting a velocity would hide any creep.
TEST_F(VehicleInput, AStandingCarWithoutInputStaysStill) {
  RunSeconds(3.f);
  EXPECT_EQ(rig_.car->driverThrottle, 0.f);
  EXPECT_NEAR(rig_.car->speed, 0.f, 1e-4f);
}

TEST_F(VehicleInput, SteeringStaysWithinFullLockWhateverTheCurve) {
  Settings().overrideBehavior = true;
  Settings().behaviorSelectedIndex = 0;
  rig_.car->CheckBehavior();
  Step();  // the preset's curve (40 at rest … 5 at 200 km/h) is in place
  rig_.input->OverrideInputs(record_);
  record_->steerInput = 0.5f;
  EXPECT_NEAR(At(0.f).steerInput, 0.5f, 1e-4f);
  // The curve gives 11 at this speed against 40 at rest, so half steer becomes 0.5 × 11 / 40 =
  // 0.1375.
  EXPECT_NEAR(At(100.f).steerInput, 0.5f * 11.f / 40.f, 0.01f);
  record_->steerInput = 1.f;
  // Multiplying by this flat curve would ask for 3 times full lock; the command must still stop at
  // 1.
  rig_.input->steeringCurve = AnimationCurve{{0.f, 3.f}, {100.f, 3.f}};
  EXPECT_EQ(At(50.f).steerInput, 1.f);
}

TEST_F(VehicleInput, DefaultCurveScalesSteeringToAFifthAtOneHundred) {
  rig_.input->steeringCurve = AnimationCurve{{0.f, 1.f}, {100.f, 0.2f}, {200.f, 0.15f}};
  record_->steerInput = 1.f;
  EXPECT_NEAR(At(100.f).steerInput, 0.2f, 1e-3f);
}

TEST_F(VehicleInput, SteeringLimiterFollowsTheWheelsSideSlip) {
  rig_.input->steeringLimiter = true;
  record_->steerInput = 1.f;
  // A steer of 1 comes out as 1 − |slip|: 0.3 leaves 0.7, and −1.2 gives −0.2, past centre to the
  // other side.
  struct Case {
    float slip;
    float steer;
  } cases[] = {{0.3f, 0.7f}, {-1.2f, -0.2f}};
  for (const Case& c : cases) {
    SettleSidewaysSlip(c.slip);
    EXPECT_NEAR(At(50.f).steerInput, c.steer, 1e-3f) << c.slip;
  }
  // The wheels still report the −1.2 slip, so the low speed alone frees the steering.
  EXPECT_EQ(At(4.f).steerInput, 1.f);  // too slow to limit
}

TEST_F(VehicleInput, CounterSteerFillsWhatTheDriverLeaves) {
  rig_.input->counterSteering = true;
  SettleSidewaysSlip(0.4f);
  // With no steer from the driver, half the slip is added: 0.4 gives 0.2. At full steer below,
  // nothing is left to fill.
  EXPECT_NEAR(At(50.f).steerInput, 0.2f, 1e-3f);
  record_->steerInput = -1.f;
  EXPECT_NEAR(At(50.f).steerInput, -1.f, 1e-4f);
}

TEST_F(VehicleInput, FirmBrakeAtAStandstillEngagesReverseAndSwapsThePedals) {
  record_->brakeInput = 0.74f;
  At(0.5f);
  EXPECT_FALSE(rig_.gearbox->shiftingNow);
  // The threshold is inclusive: 0.74 starts no shift, 0.75 does.
  record_->brakeInput = 0.75f;
  At(0.5f);
  EXPECT_TRUE(rig_.gearbox->shiftingNow);
  // A shift takes time, so the gear is read only after it has had 0.3 s to finish.
  RunSeconds(0.3f);
  ASSERT_EQ(rig_.gearbox->State(), GearState::InReverseGear);
  At(0.f);
  // In reverse the brake pedal drives.
  EXPECT_EQ(rig_.input->throttleInput, 0.75f);
  EXPECT_EQ(rig_.input->brakeInput, 0.f);
  // Releasing the brake while standing goes back to first.
  record_->brakeInput = 0.f;
  At(0.f);
  RunSeconds(0.3f);
  EXPECT_EQ(rig_.gearbox->State(), GearState::InForwardGear);
}

TEST_F(VehicleInput, CommandsReachTheVehicleOnlyWhileItIsControllable) {
  TORV_InputManager::GearShiftUp();
  EXPECT_TRUE(rig_.gearbox->shiftingNow);
  RunSeconds(0.3f);
  // Set directly, so that a toggle to Manual getting through would show.
  rig_.gearbox->transmissionType = TransmissionType::Automatic;
  rig_.car->externalControl = true;  // an AI driver has it
  TORV_InputManager::ToggleGear(TransmissionType::Manual);
  EXPECT_EQ(rig_.gearbox->transmissionType, TransmissionType::Automatic);
  rig_.car->externalControl = false;
  TORV_InputManager::ToggleGear(TransmissionType::Manual);
  EXPECT_EQ(rig_.gearbox->transmissionType, TransmissionType::Manual);
  TORV_InputManager::StartEngine();  // toggles a running engine off
  EXPECT_FALSE(rig_.engine->engineRunning);
  // Starting is not instant: the engine first reports that it is starting, and runs only after the
  // wait below.
  TORV_InputManager::StartEngine();
  EXPECT_TRUE(rig_.engine->engineStarting);
  RunSeconds(1.1f);
  EXPECT_TRUE(rig_.engine->engineRunning);
}

}  // namespace
}  // namespace vex
