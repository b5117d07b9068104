/*
 * Checks how the player car's camera, dashboard and body react to speed, braking, boost and
 * steering. A test picks the camera view, starts a run, sets the inputs and then holds a speed
 * over many frames, so that the smoothed values settle before they are compared with their
 * targets. The view matters because several effects differ between views or are absent in some.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "tests/game/race/car/player_car_fixture.hpp"

namespace vex {
namespace {

class PlayerCarFeel : public testing::PlayerCarTest {
 protected:
  PlayerCar& StartInView(int view) {
    // The view is stored before the car is spawned, so both the spawn and the start of the run
    // find it.
    PlayerProgress::Instance().SetCameraView(view);
    PlayerCar& player = SpawnCar();
    player.BeginRun(true);
    return player;
  }
  // Frames at a held speed, with the inputs as they are.
  void HoldSpeed(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      // A step changes the speed, so it is written again before each frame.
      car->speed = speed;
      runtime.Step();
    }
  }
};

TEST_F(PlayerCarFeel, FieldOfViewSettlesOnTheSpeedTermInGearWithoutThrottle) {
  for (float speed : {PlayerCar::minimumRunSpeed, 30.0f}) {
    PlayerCar& player = StartInView(2);
    HoldSpeed(speed, 600);
    // The lead is 0.15 degrees for each m/s above the minimum run speed, so it is zero in the
    // first case and the bare 60 and 61 degrees remain.
    const float lead = 0.15f * (speed - PlayerCar::minimumRunSpeed);
    EXPECT_NEAR(player.GetCameraOffsets().chase.fieldOfView, 60.0f + lead, 0.02f) << speed;
    EXPECT_NEAR(player.GetCameraOffsets().cockpit.fieldOfView, 61.0f + lead, 0.02f) << speed;
    Object::DestroyImmediate(&player.GetGameObject());
  }
}

TEST_F(PlayerCarFeel, BrakingTiltsTheChaseCameraOnlyInTheExteriorView) {
  struct Case {
    int view;
    float pitch;
  };
  for (const Case& c : {Case{2, 5.0f}, Case{1, 0.0f}}) {
    PlayerCar& player = StartInView(c.view);
    player.SetBrake(0.8f);
    HoldSpeed(30.0f, 300);
    EXPECT_NEAR(player.GetCameraOffsets().chase.pitchOffset, c.pitch, 0.01f) << c.view;
    // The height offset is the same in both views; the pitch is what depends on the view.
    EXPECT_NEAR(player.GetCameraOffsets().chase.heightOffset, 0.08f, 0.001f);
    Object::DestroyImmediate(&player.GetGameObject());
  }
}

TEST_F(PlayerCarFeel, BoostShakesTheCameraByViewAndLeavesTheHoodViewAlone) {
  struct Case {
    int view;
    float amplitude;
  };
  for (const Case& c : {Case{1, 0.03f}, Case{4, 0.0f}}) {
    PlayerCar& player = StartInView(c.view);
    // Starting from 0.5 shows who writes the offset: a view that shakes must bring it down to 0.03
    // or less, while the hood view must leave it exactly as it was.
    player.GetCameraOffsets().offset = Vector3(0.5f, 0.5f, 0.5f);
    const Vector3 before = player.GetCameraOffsets().offset;
    float largest = 0.0f;
    for (int i = 0; i < 120; ++i) {
      player.SetNitroButton(true);
      HoldSpeed(30.0f, 1);
      largest = std::max(largest, std::fabs(player.GetCameraOffsets().offset.x));
    }
    if (c.amplitude > 0.0f) {
      EXPECT_LE(std::fabs(player.GetCameraOffsets().offset.x), c.amplitude);
      EXPECT_LE(std::fabs(player.GetCameraOffsets().offset.y), c.amplitude);
      EXPECT_NEAR(player.GetCameraOffsets().offset.z, 0.0f, 1e-4f);
    } else {
      EXPECT_EQ(player.GetCameraOffsets().offset, before);
    }
    Object::DestroyImmediate(&player.GetGameObject());
  }
}

TEST_F(PlayerCarFeel, DashboardSwayStaysFiniteFromStandstillAndNarrowsAtTopSpeed) {
  PlayerCar& player = StartInView(2);
  player.speedKmh = 0.0f;
  runtime.Step();
  const Vector3 first = player.GetDashboardSway();
  EXPECT_TRUE(std::isfinite(first.x) && std::isfinite(first.y) && std::isfinite(first.z));
  HoldSpeed(12.0f, 300);
  // At 12 m/s, or 43.2 km/h, the base is 1 - 0.0003 x 43.2 = 0.987. At 333 km/h it comes down to
  // 0.9.
  EXPECT_NEAR(player.Feel().SwayBase().z, 1.0f - 0.0003f * 12.0f * 3.6f, 0.001f);
  HoldSpeed(333.0f / 3.6f, 300);
  EXPECT_NEAR(player.Feel().SwayBase().z, 0.9f, 0.001f);
}

TEST_F(PlayerCarFeel, FramesWithoutTimeLeaveEveryValueFinite) {
  PlayerCar& player = StartInView(2);
  player.SetThrottle(1.0f);
  player.SetSteering(0.7f);
  HoldSpeed(25.0f, 30);
  // With a time scale of 0 a frame has no length, and a rate taken as change over time would be 0
  // / 0.
  Time::SetTimeScale(0.0f);  // after the run
  HoldSpeed(25.0f, 30);
  for (float value :
       {player.lateralAcceleration, player.acceleration, player.GetDashboardSway().x,
        player.GetCameraOffsets().chase.xOffset, player.GetRpm(), player.GetSpeed()}) {
    EXPECT_TRUE(std::isfinite(value));
  }
  Time::SetTimeScale(1.2f);
  HoldSpeed(25.0f, 5);
  // A value that had gone bad during the pause would reach the position once time runs again.
  EXPECT_TRUE(std::isfinite(player.GetRootTransform()->GetPosition().x));
}

TEST_F(PlayerCarFeel, FullSteeringRollsTheBodyByTheViewsShare) {
  PlayerCar& player = StartInView(3);
  player.SetSteering(1.0f);
  HoldSpeed(20.0f, 240);
  // 5 / 1.16 is about 4.31 degrees, reached after 240 frames of full steering in view 3.
  EXPECT_NEAR(player.rollPivot->GetLocalEulerAngles().z, 5.0f / 1.16f, 0.05f);
}

}  // namespace
}  // namespace vex
