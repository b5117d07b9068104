/*
 * Steps the drivetrain alone, without a car around it, and checks idle, limiter, automatic
 * changes, nitro, power figures and gear labels. The stepping tests feed a wheel speed into Step
 * in slices of 0.01 s and read back torque, gear or clock, so timing is counted in steps. They set
 * the gear before the loop, because the link from wheel speed to engine speed depends on it.
 */
#include "game/race/car/player_drivetrain.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/race/car/car_fixture.hpp"

namespace vex {
namespace {

class PlayerDrivetrainTest : public testing::CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    drivetrain = GameObject::Create("car")->AddComponent<PlayerDrivetrain>();
    FillSampleDrivetrain(*drivetrain);
    // Comes after the sample curve is filled, because the upgrade torque and the peak figures are
    // worked out from the curve.
    drivetrain->SetEngineLevel(0.0f);
  }

  PlayerDrivetrain* drivetrain = nullptr;
};

TEST_F(PlayerDrivetrainTest, RpmNeverFallsBelowIdleEvenAtStandstillInGear) {
  drivetrain->SetGear(2, true);
  for (int i = 0; i < 200; ++i) {
    drivetrain->Step(0.01f, 0.0f, false);
    ASSERT_GE(drivetrain->rpm, drivetrain->idleRpm);
  }
}

TEST_F(PlayerDrivetrainTest, LimiterCutsTheDriveAndTheSoundForAFifthOfASecond) {
  drivetrain->SetGear(3, true);
  drivetrain->throttle = 1.0f;
  // Settle on a wheel speed below the limit, then ask for more than the limit.
  const float wheelRpmAtLimit = 7000.0f / (2.1f * 3.6f * drivetrain->GearFactor());
  for (int i = 0; i < 100; ++i) drivetrain->Step(0.01f, wheelRpmAtLimit * 0.9f, true);
  ASSERT_GT(drivetrain->Step(0.01f, wheelRpmAtLimit * 0.9f, true), 0.0f);
  float cutTime = 0.0f;
  for (int i = 0; i < 100; ++i) {
    const float torque = drivetrain->Step(0.01f, wheelRpmAtLimit, true);
    // The timer counts the time since the cut; inside its first 0.2 s both the torque and the
    // throttle that is heard must be off.
    if (drivetrain->limiterTimer <= 0.2f) {
      EXPECT_LE(torque, 0.0f);
      EXPECT_EQ(drivetrain->soundThrottle, 0.0f);
    }
    // Adds up the steps without drive, 20 of them making 0.2 s; the bound of 0.19 leaves room for
    // one step.
    if (torque <= 0.0f) cutTime += 0.01f;
  }
  EXPECT_GT(cutTime, 0.19f);
}

TEST_F(PlayerDrivetrainTest, AutomaticChangesAreMoreThanAHalfSecondApartButTheFirstIsNotDelayed) {
  // Put in first at time 0, the box changes up at once when the engine is at the limiter.
  drivetrain->SetGear(2, true);
  drivetrain->automatic = true;
  drivetrain->Step(0.01f, 700.0f, true);
  EXPECT_EQ(drivetrain->gear, 3);

  std::vector<float> changeTimes;
  // Starts from the gear after the first change, so the immediate one is left out of the measured
  // gaps.
  int lastGear = drivetrain->gear;
  drivetrain->throttle = 1.0f;
  // Wheel speed rising from standstill to well over top speed.
  for (int i = 0; i < 3000; ++i) {
    drivetrain->Step(0.01f, static_cast<float>(i) * 0.4f, true);
    if (drivetrain->gear != lastGear) {
      changeTimes.push_back(drivetrain->clock);
      lastGear = drivetrain->gear;
    }
  }
  ASSERT_GE(changeTimes.size(), 3u);
  for (std::size_t i = 1; i < changeTimes.size(); ++i) {
    EXPECT_GT(changeTimes[i] - changeTimes[i - 1], 0.6f);
  }
  EXPECT_GE(drivetrain->gear, 5);
}

TEST_F(PlayerDrivetrainTest, AutomaticBoxKeepsShiftingAfterAThousandDragTests) {
  // Single precision would fail here: near 300000 neighbouring floats lie 0.03125 apart, so adding
  // 0.01 would leave the clock unchanged and the wait between changes would not run out.
  drivetrain->clock = 1000.0 * 300.0;  // each drag test adds about five minutes
  drivetrain->SetGear(2, true);
  drivetrain->automatic = true;
  drivetrain->throttle = 1.0f;
  for (int i = 0; i < 3000; ++i) drivetrain->Step(0.01f, static_cast<float>(i) * 0.4f, true);
  EXPECT_GE(drivetrain->gear, 5);
}

TEST_F(PlayerDrivetrainTest, FullTankBoostsForFiveSecondsOfDrivetrainTime) {
  std::vector<bool> availability;
  drivetrain->nitroAvailabilityChanged.Add(
      [&](bool available) { availability.push_back(available); });
  drivetrain->SetGear(4, true);
  float boosted = 0.0f;
  for (int i = 0; i < 700; ++i) {
    drivetrain->SetNitroButton(true);
    if (drivetrain->boosting) boosted += 0.01f;
    drivetrain->Step(0.01f, 500.0f, true);
  }
  EXPECT_NEAR(boosted, 5.0f, 0.011f);
  EXPECT_FALSE(drivetrain->boosting);
  EXPECT_EQ(availability, std::vector<bool>{false});
}

TEST_F(PlayerDrivetrainTest, NitroAmountIsClampedAndAnEmptyTankIsAnnounced) {
  std::vector<bool> availability;
  drivetrain->nitroAvailabilityChanged.Add(
      [&](bool available) { availability.push_back(available); });
  drivetrain->SetNitroAmount(150.0f);
  EXPECT_EQ(drivetrain->nitro, 100.0f);
  drivetrain->SetNitroAmount(0.0f);
  EXPECT_EQ(availability, std::vector<bool>{false});
  drivetrain->SetNitroAmount(40.0f);  // refilling an empty tank
  EXPECT_EQ(availability, (std::vector<bool>{false, true}));
  // NaN compares false with any number, so a plain range clamp could let it through; it has to end
  // as an empty tank.
  drivetrain->SetNitroAmount(NAN);
  EXPECT_EQ(drivetrain->nitro, 0.0f);
}

TEST_F(PlayerDrivetrainTest, EmptyTorqueCurveGivesNoTorqueAndNoUpgradeTorque) {
  drivetrain->torqueCurve.clear();
  drivetrain->SetEngineLevel(25.0f);
  // With no curve the peak sits at index 0, that is 0 rpm, where turning power into torque would
  // divide by zero; the upgrade torque must come out as 0 instead.
  EXPECT_EQ(drivetrain->extraTorque, 0.0f);
  EXPECT_EQ(drivetrain->peakIndex, 0);
  EXPECT_EQ(drivetrain->Curve(3000.0f), 0.0f);
  drivetrain->SetGear(2, true);
  drivetrain->throttle = 1.0f;
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(std::isfinite(drivetrain->Step(0.01f, 300.0f, true)));
}

TEST_F(PlayerDrivetrainTest, PowerFiguresAddTheUpgradeAtThePeak) {
  // Peak power at k = 6 (165 x 6 = 990): 990 x 1000 / 7120.4785 = 139.03 -> 139 hp.
  drivetrain->SetEngineLevel(20.0f);
  EXPECT_EQ(drivetrain->peakPower, 139.0f);
  EXPECT_EQ(drivetrain->peakTorque, 185.0f);
  EXPECT_EQ(drivetrain->peakIndex, 6);
  EXPECT_EQ(drivetrain->TotalPower(), 159.0f);
  // Turns the upgrade torque back into power at the 6000 rpm peak: about 23.7 x 6000 / 7120.48 =
  // 20 hp.
  const float gain = 6000.0f * drivetrain->extraTorque / PlayerDrivetrain::kTorqueRpmPerHp;
  EXPECT_NEAR(gain, 20.0f, 0.01f);
}

TEST_F(PlayerDrivetrainTest, CurveInterpolatesAndHoldsItsEnds) {
  struct Case {
    float rpm;
    float torque;
  };
  for (const Case& c : {Case{-100.0f, 120.0f}, Case{0.0f, 120.0f}, Case{1500.0f, 260.0f},
                        Case{7000.0f, 280.0f}, Case{9000.0f, 280.0f}}) {
    EXPECT_FLOAT_EQ(drivetrain->Curve(c.rpm), c.torque) << c.rpm;
  }
}

TEST_F(PlayerDrivetrainTest, GearLabelsFollowTheGearboxMode) {
  EXPECT_EQ(drivetrain->GearLabel(), "N");
  drivetrain->automatic = true;
  drivetrain->SetGear(3, true);
  // Forward numbers trail the index by one, with reverse and neutral ahead of first gear: index 3
  // reads 2.
  EXPECT_EQ(drivetrain->GearLabel(), "D2");
  drivetrain->automatic = false;
  drivetrain->SetGear(4, true);
  EXPECT_EQ(drivetrain->GearLabel(), "3");
  drivetrain->SetGear(0, true);
  EXPECT_EQ(drivetrain->GearLabel(), "R");
}

}  // namespace
}  // namespace vex
