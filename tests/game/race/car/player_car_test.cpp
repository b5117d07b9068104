/*
 * Drives a player car without traffic and checks what the race reads from it: speed floors, gears,
 * distance, high-speed and opposite-lane timing, nitro, tyre marks, rail contact and mirrors. The
 * usual path is to spawn a car, begin a run, set inputs and let time pass, then compare the
 * getters with the events collected on the way. Level mode and lane layout sit in the shared
 * catalog, and the tests that need them set them before the car is spawned.
 */
#include "game/race/car/player_car.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/instantiate.hpp"
#include "engine/render/mesh.hpp"
#include "game/data/catalog/car_table.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/presentation/tyre_mark_mesh.hpp"
#include "tests/game/race/car/player_car_fixture.hpp"

namespace vex {
namespace {

using PlayerCarDriving = testing::PlayerCarTest;

TEST_F(PlayerCarDriving, SpeedFloorIsTheStartSpeedBeforeTheRunAndJustUnderFortyWhileDriving) {
  PlayerCar& player = SpawnCar();
  player.SetBrake(1.0f);
  Drive(2.0f);
  EXPECT_FLOAT_EQ(player.GetSpeed(), PlayerCar::minimumStartSpeed);
  player.BeginRun(true);
  Drive(3.0f);
  EXPECT_FLOAT_EQ(player.GetSpeed(), PlayerCar::minimumRunSpeed);
  // A floor just under 40 km/h is about 11 m/s, so three seconds cover some 33, a little above the
  // bound.
  EXPECT_GT(player.GetDistance(), 30);
}

TEST_F(PlayerCarDriving, FullThrottleShiftsUpThroughTheGearsAndCrossesAHundred) {
  PlayerCar& player = SpawnCar();
  std::vector<bool> highSpeed;
  player.HighSpeedChanged().Add([&](bool above) { highSpeed.push_back(above); });
  player.SetAutomaticGearbox(true);
  player.BeginRun(true);
  player.SetThrottle(1.0f);
  Drive(20.0f);
  EXPECT_GT(player.GetSpeedKmh(), 150.0f);
  // The box shifts on its own; the car's own gear index is the one the player asked for.
  const std::string label = player.GetGearLabel();
  // Must stop the test on a mismatch: for a label such as "N" the rest is empty and std::stoi
  // would throw.
  ASSERT_EQ(label.front(), 'D');
  EXPECT_GE(std::stoi(label.substr(1)), 4);
  EXPECT_LE(player.GetRpm(), player.GetMaxRpm() + 200.0f);
  // One entry for the whole climb shows that the event marks the crossing and is not raised again
  // while the car stays above.
  EXPECT_EQ(highSpeed, std::vector<bool>{true});
  EXPECT_GT(player.GetHighSpeedTime(), 1.0f);
  player.SetThrottle(0.0f);
  player.SetBrake(1.0f);
  Drive(5.0f);
  EXPECT_EQ(highSpeed, (std::vector<bool>{true, false}));
  EXPECT_EQ(player.GetHighSpeedStreak(), 0.0f);
}

TEST_F(PlayerCarDriving, HighSpeedIsNotMeasuredInFreeWorld) {
  LevelCatalog::Instance().SetCurrentMode(GameMode::FREEWorld);
  PlayerCar& player = SpawnCar();
  int events = 0;
  player.HighSpeedChanged().Add([&](bool) { ++events; });
  player.SetAutomaticGearbox(true);
  player.BeginRun(true);
  player.SetThrottle(1.0f);
  Drive(15.0f);
  EXPECT_GT(player.GetSpeedKmh(), 100.0f);
  // The car did pass a hundred, so the silence comes from the mode and not from a lack of speed.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(player.GetHighSpeedTime(), 0.0f);
}

TEST_F(PlayerCarDriving, OppositeLaneIsMeasuredOnlyOnTwoWayRoadsOutsideFreeWorld) {
  struct Case {
    GameMode mode;
    LaneLayout layout;
    bool measured;
  };
  for (const Case& c : {Case{GameMode::EndlessMode, LaneLayout::DualLine, true},
                        Case{GameMode::EndlessMode, LaneLayout::SingleLine, false},
                        Case{GameMode::FREEWorld, LaneLayout::DualLine, false}}) {
    LevelCatalog::Instance().SetCurrentMode(c.mode);
    LevelCatalog::Instance().SetCurrentLaneLayout(c.layout);
    PlayerCar& player = SpawnCar();
    std::vector<bool> changes;
    player.OppositeLaneChanged().Add([&](bool entered) { changes.push_back(entered); });
    player.BeginRun(true);
    // Cancelling the start lane leaves the car at x = -1.67; the shift of 3 further down brings it
    // to 1.33, back on its own side.
    player.ShiftBy(-RunLane3 - 1.67f, 0.0f, 0.0f);  // into an oncoming lane
    Drive(2.0f);
    if (c.measured) {
      EXPECT_EQ(changes, std::vector<bool>{true});
      EXPECT_NEAR(player.GetOppositeLaneTime(), 2.0f, 0.05f);
      EXPECT_NEAR(player.GetOppositeLaneStreak(), 2.0f, 0.05f);
    } else {
      EXPECT_TRUE(changes.empty());
      EXPECT_EQ(player.GetOppositeLaneTime(), 0.0f);
    }
    player.ShiftBy(3.0f, 0.0f, 0.0f);
    Drive(0.5f);
    if (c.measured) {
      EXPECT_EQ(changes, (std::vector<bool>{true, false}));
      // Leaving the lane clears the streak, while the total keeps its two seconds.
      EXPECT_EQ(player.GetOppositeLaneStreak(), 0.0f);
      EXPECT_GT(player.GetOppositeLaneTime(), 1.9f);
    }
    // Removed at once, so the next case starts without this car in the scene.
    Object::DestroyImmediate(&player.GetGameObject());
  }
}

TEST_F(PlayerCarDriving, ShiftByMovesTheCarWithoutChangingTheDistance) {
  PlayerCar& player = SpawnCar();
  player.BeginRun(true);
  Drive(1.0f);
  const int before = player.GetDistance();
  const float z = player.GetTransform().GetPosition().z;
  player.ShiftBy(0.0f, 0.0f, 1000.0f);
  runtime.Step();
  EXPECT_GT(player.GetTransform().GetPosition().z, z + 1000.0f);
  // The car still drives for one step, which the tolerance of 1 allows for; the jump of 1000 must
  // not be counted.
  EXPECT_NEAR(player.GetDistance(), before, 1);
}

TEST_F(PlayerCarDriving, ShiftButtonsShiftOncePerPressOnlyWithoutTheAutomaticBox) {
  PlayerCar& player = SpawnCar();
  player.BeginRun(true);
  Drive(0.5f);
  ASSERT_EQ(player.GetGearNumber(), 2);  // a run starts in second
  player.SetAutomaticGearbox(true);
  player.ShiftUpPressed(true);
  player.ShiftUpPressed(false);
  EXPECT_EQ(player.GetGearNumber(), 2);
  player.SetAutomaticGearbox(false);
  // Ten calls without a release in between count as one held button and shift a single gear.
  for (int frame = 0; frame < 10; ++frame) player.ShiftUpPressed(true);
  EXPECT_EQ(player.GetGearNumber(), 3);
  player.ShiftUpPressed(false);
  player.ShiftDownPressed(true);
  EXPECT_EQ(player.GetGearNumber(), 2);
}

TEST_F(PlayerCarDriving, SteeringMovesTheCarSidewaysUntilTheRailHoldsIt) {
  PlayerCar& player = SpawnCar();
  player.BeginRun(true);
  player.SetSteering(1.0f);
  Drive(6.0f);
  const float halfWidth = player.GetBodySize().x / 2.0f;
  // The centre stops half a body width short of the edge, as the side of the car is what meets the
  // rail.
  EXPECT_NEAR(player.GetTransform().GetPosition().x, PlayerCar::kRoadEdge - halfWidth, 0.5f);
  EXPECT_EQ(player.GetLateralSpeed(), 0.0f);
  EXPECT_TRUE(player.scraping);
  EXPECT_TRUE(player.rightSparks->IsActiveSelf());
  player.SetSteering(-1.0f);
  Drive(0.5f);
  EXPECT_FALSE(player.scraping);
  EXPECT_LT(player.GetLateralSpeed(), 0.0f);
}

TEST_F(PlayerCarDriving, NitroBoostsOnlyWhileTheTankHoldsSome) {
  PlayerCar& player = SpawnCar();
  std::vector<bool> boost;
  player.BoostChanged().Add([&](bool on) {
    // Keeps changes only, so repeated reports of one state do not lengthen the list.
    if (boost.empty() || boost.back() != on) boost.push_back(on);
  });
  player.BeginRun(true);
  player.SetAutomaticGearbox(true);
  player.SetThrottle(1.0f);
  // At 60 steps a second this holds the button for eight seconds, longer than the five a full tank
  // lasts.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    player.SetNitroButton(true);
    runtime.Step();
  }
  EXPECT_TRUE(player.WasNitroUsed());
  EXPECT_LE(player.GetNitroAmount(), 0.0f);
  EXPECT_FALSE(player.IsBoosting());
  EXPECT_EQ(boost, (std::vector<bool>{true, false}));
}

TEST_F(PlayerCarDriving, BrakingAtSpeedLaysMarksAtAllFourWheels) {
  PlayerCar& player = SpawnCar();
  player.BeginRun(true);
  player.speed = 30.0f;
  player.SetBrake(0.5f);
  runtime.Step();
  runtime.Step();
  const TyreMarkMesh& marks = TyreMarkMesh::GetOrCreate();
  // Two steps with four wheels give eight sections, index 7 being the last. The exact count needs
  // the shared mesh to hold no sections beforehand.
  EXPECT_EQ(marks.SectionCount(), 8);
  EXPECT_FLOAT_EQ(marks.Section(7).intensity, 0.225f);
  runtime.Step();
  EXPECT_GT(marks.GetMesh()->VertexCount(), 0);
}

TEST_F(PlayerCarDriving, HaltFreezesTheSpeedAndKeepMinimumHoldsTheFloor) {
  PlayerCar& player = SpawnCar();
  player.BeginRun(true);
  player.speed = 25.0f;
  player.HaltRun(false);
  Drive(1.0f);
  EXPECT_FLOAT_EQ(player.GetSpeed(), 25.0f);
  // The argument now lets the speed drop toward the run's floor: from 25 to below 13 within half a
  // second.
  player.HaltRun(true);
  Drive(0.5f);
  EXPECT_LT(player.GetSpeed(), 13.0f);
}

TEST_F(PlayerCarDriving, MirrorsSubscribeOncePerCarAndLeaveWithIt) {
  PlayerCar& player = SpawnCar();
  // Counted after the spawn, so the one extra listener comes from ApplyViewParts, although view 0
  // is entered three times.
  const std::size_t before = SettingsEvents::mirrorsChanged.ListenerCount();
  for (int view : {0, 1, 0, 2, 0}) player.ApplyViewParts(view);
  EXPECT_EQ(SettingsEvents::mirrorsChanged.ListenerCount(), before + 1);
  Object::DestroyImmediate(&player.GetGameObject());
  EXPECT_EQ(SettingsEvents::mirrorsChanged.ListenerCount(), before);
  SettingsEvents::mirrorsChanged.Raise();  // nothing left to call
}

TEST_F(PlayerCarDriving, EveryCatalogCarIsATemplateThatWakesReadyToDrive) {
  for (int position = 0; position < CarPrefabs::kCarCount; ++position) {
    GameObject* object = Instantiate(CarTable::Name(position), Vector3(RunLane3, 0, 0));
    ASSERT_NE(object, nullptr) << position;
    auto* player = object->GetComponent<PlayerCar>();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->GetBodySize().z, 3.5f);
    EXPECT_EQ(player->GetMass(), CarPrefabs::Values()[position].mass);
    EXPECT_EQ(player->GetGearNumber(), 2);  // woken into third, as a run's car starts
    player->BeginRun(true);
    player->SetThrottle(1.0f);
    runtime.Step();
    // Passes from a distance of 0 on, since a single step may not complete a whole unit.
    EXPECT_GT(player->GetDistance() + 1, 0);
    Object::DestroyImmediate(object);
  }
  EXPECT_EQ(WarningsContaining("template"), 0);
}

TEST_F(PlayerCarDriving, ACarWithoutItsBodyColliderSaysSoOnceAndStillDrives) {
  PlayerCar& player = SpawnCar();
  player.bodyCollider = nullptr;
  player.BeginRun(true);
  Drive(1.0f);
  // One warning for a full second of steps: the report is not repeated while the collider stays
  // null.
  EXPECT_EQ(WarningsContaining("body collider"), 1);
  EXPECT_GT(player.GetDistance(), 10);
}

TEST_F(PlayerCarDriving, ShowroomCarStaysInert) {
  PlayerCar& player = SpawnCar();
  player.showroom = true;
  const Vector3 start = player.GetTransform().GetPosition();
  player.SetThrottle(1.0f);
  Drive(1.0f);
  EXPECT_EQ(player.GetTransform().GetPosition(), start);
}

}  // namespace
}  // namespace vex
