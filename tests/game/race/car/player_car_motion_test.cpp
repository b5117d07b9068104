#include "game/race/car/player_car_motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vex {
namespace {

// A mid-range car at 30 m/s under full throttle, with no drag so that the drive alone shows.
MotionInput Cruising() {
  MotionInput in;
  in.speed = 30.0f;
  in.throttle = 1.0f;
  in.torque = 1200.0f;
  in.mass = 1400.0f;
  in.wheelRadius = 0.3f;
  in.braking = 200.0f;
  in.minimumSpeed = PlayerMotion::kMinimumRunSpeed;
  in.step = 1.0f / 60.0f;
  return in;
}

TEST(PlayerMotion, ForceModelDrivesBrakesAndSharesItsPushWithTheCarsAhead) {
  const float drive = PlayerMotion::DriveAcceleration(Cruising());
  ASSERT_GT(drive, 0.0f);
  struct Case {
    const char* what;
    void (*change)(MotionInput&);
    float expected;  // as a share of the cruising drive
  };
  const Case cases[] = {
      {"pushing a car as heavy as itself", [](MotionInput& in) { in.chainMass = in.mass; }, 0.5f},
      {"the clutch open while shifting", [](MotionInput& in) { in.shifting = true; }, 0.0f},
      {"a car without a wheel radius rolls on the stock wheel",
       [](MotionInput& in) { in.wheelRadius = 0.0f; }, 0.3f / 0.284f},
      {"a car without mass", [](MotionInput& in) { in.mass = 0.0f; }, 0.0f},
      {"a torque that is not a number",
       [](MotionInput& in) { in.torque = std::numeric_limits<float>::quiet_NaN(); }, 0.0f},
  };
  for (const Case& c : cases) {
    MotionInput in = Cruising();
    c.change(in);
    EXPECT_NEAR(PlayerMotion::DriveAcceleration(in), c.expected * drive, 1e-4f) << c.what;
  }

  // More than half the brake cuts the drive; the brake slows a car above the floor only.
  MotionInput braking = Cruising();
  braking.brake = 0.6f;
  const float slowing = PlayerMotion::DriveAcceleration(braking);
  EXPECT_LT(slowing, 0.0f);
  braking.speed = PlayerMotion::kMinimumRunSpeed + 0.1f;
  EXPECT_EQ(PlayerMotion::DriveAcceleration(braking), 0.0f);
  // Rolling backwards the brake pushes forwards.
  braking.speed = -3.0f;
  EXPECT_NEAR(PlayerMotion::DriveAcceleration(braking), -slowing, 1e-4f);
}

TEST(PlayerMotion, StepHoldsTheFloorAndTipsTheBodyOnlyUnderAWorkingPedal) {
  // Light braking against the drag at the floor: the car neither slows below it nor tips.
  MotionInput floor = Cruising();
  floor.speed = PlayerMotion::kMinimumRunSpeed;
  floor.throttle = 0.0f;
  floor.brake = 0.3f;
  floor.torque = 0.0f;
  floor.drag = 2.0f;
  const MotionOutput held = PlayerMotion::Step(floor);
  EXPECT_LT(held.acceleration, 0.0f);
  EXPECT_EQ(held.applied, 0.0f);
  EXPECT_EQ(held.pitch, 0.0f);
  EXPECT_EQ(held.speed, PlayerMotion::kMinimumRunSpeed);

  const MotionOutput driving = PlayerMotion::Step(Cruising());
  EXPECT_GT(driving.pitch, 0.0f);
  EXPECT_NEAR(driving.speed, 30.0f + driving.applied / 60.0f, 1e-5f);
  MotionInput limiter = Cruising();
  limiter.atLimiter = true;
  EXPECT_EQ(PlayerMotion::Step(limiter).pitch, 0.0f);
  MotionInput coasting = Cruising();
  coasting.throttle = 0.0f;
  EXPECT_EQ(PlayerMotion::Step(coasting).pitch, 0.0f);

  // A speed that would turn to no number keeps the last one.
  EXPECT_EQ(PlayerMotion::SpeedAfter(20.0f, std::numeric_limits<float>::quiet_NaN(), 0.1f, 0.0f),
            20.0f);
}

}  // namespace
}  // namespace vex
