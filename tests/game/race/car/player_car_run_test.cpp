/*
 * Drives a catalog car through live traffic in one long run: weaving and overtaking, then a crash,
 * then a revive. The fixture builds a scene with the road, the traffic and the car, and a small
 * scripted driver picks the steering from where the active cars stand. The test sets throttle and
 * steering before the steps of its driving loops and gathers overtakes and crashes through the
 * player's events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/scenes/road_scenery.hpp"
#include "game/prefabs/traffic_templates.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/road/road_manager.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"
#include "tests/game/race/car/player_car_fixture.hpp"

namespace vex {
namespace {

// The player car of the catalog on a road of the run with its traffic, driven through the
// interface the run and the HUD use.
class PlayerCarOnTheRoad : public testing::PlayerCarTest {
 protected:
  void SetUp() override {
    PlayerCarTest::SetUp();
    RegisterTrafficTemplates();
  }

  // Builds the level and returns the car. The scene builder sets road and traffic while
  // LoadSceneNow runs, so the code after the load may use them; before that both are null.
  IPlayerCar& Load(float density) {
    RunRandom::Seed(4321);
    Random::Seed(4321);
    LevelCatalog& catalog = LevelCatalog::Instance();
    const std::string environment = Texts::Get(DataTexts::kEnvironment0);
    catalog.SetCurrentEnvironment(environment);
    catalog.SetTrafficDensity(density);
    SceneManager::Register(2, environment, [this, environment](Scene&) {
      BuildRoadScenery(RoadManager::RoadSetFor(environment));
      GameObject* manager = GameObject::Create("RunManager");
      road = manager->AddComponent<RoadManager>();
      road->liveHolder = &GameObject::Create("LiveRoad")->GetTransform();
      road->poolHolder = &GameObject::Create("PooledRoad")->GetTransform();
      traffic = manager->AddComponent<TrafficManager>();
      traffic->poolHolder = &GameObject::Create("PooledCars")->GetTransform();
      traffic->activeHolder = &GameObject::Create("LiveCars")->GetTransform();
      SpawnCar(12);
    });
    EXPECT_TRUE(SceneManager::LoadSceneNow(2));
    car = FindObjectOfType<PlayerCar>();
    traffic->Initialize(car->GetTransform(), car);
    // The listener is attached before BuildRoad, so segments added during the build reach the
    // traffic as well.
    road->AddSegmentAddedListener(traffic, [this](RoadSegment& s) { traffic->OnSegmentAdded(s); });
    road->BuildRoad(environment, car->GetTransform());
    Time::SetTimeScale(1.2f);
    return *car;
  }

  // A scripted driver: keeps to the lane with the most room ahead and steers toward its centre.
  float SteeringTowardFreeLane(int& lane) const {
    const Vector3 position = car->GetTransform().GetPosition();
    const auto gapAhead = [&](int candidate) {
      // 1000 stands for an empty lane. Cars up to 3 behind still count and can make the gap
      // negative, which steers the driver away from a lane with a car alongside.
      float gap = 1000.0f;
      for (TrafficCar* other : traffic->ActiveCars()) {
        const Vector3 p = other->GetTransform().GetPosition();
        if (std::fabs(p.x - RunTuning::lanePositions[candidate]) < 1.6f &&
            p.z > position.z - 3.0f) {
          gap = std::min(gap, p.z - position.z);
        }
      }
      return gap;
    };
    if (gapAhead(lane) < 70.0f) {
      for (int candidate = 0; candidate < 4; ++candidate) {
        // The margin of 20 stops flicking between near-equal lanes. The comparison uses the lane
        // chosen so far: with 50 ahead here, a lane with 75 is taken, and a later one with 90 is
        // passed over since it would need more than 95.
        if (gapAhead(candidate) > gapAhead(lane) + 20.0f) lane = candidate;
      }
    }
    // An offset of 1 from the centre gives 0.8 steering; 1.25 or more gives full lock.
    return std::clamp((RunTuning::lanePositions[lane] - position.x) * 0.8f, -1.0f, 1.0f);
  }

  RoadManager* road = nullptr;
  TrafficManager* traffic = nullptr;
};

TEST_F(PlayerCarOnTheRoad, OvertakesWhileWeavingAndCrashesHeldInALane) {
  IPlayerCar& player = Load(15.0f);
  int overtakes = 0;
  bool crashed = false;
  player.Overtook().Add([&](bool) { ++overtakes; });
  // Latches the flag, since a later contact that is no crash would otherwise clear it.
  player.Collided().Add(
      [&](Vector3, const std::vector<ProbeHit>&, bool crash) { crashed = crashed || crash; });
  player.SetAutomaticGearbox(true);
  player.BeginRun(true);
  dynamic_cast<IPusher&>(player).SetSpeed(33.0f);
  int lane = 3;
  for (int frame = 0; frame < 60 * 60 && overtakes < 3 && !crashed; ++frame) {
    player.SetThrottle(1.0f);
    player.SetSteering(SteeringTowardFreeLane(lane));
    runtime.Step();
    ASSERT_TRUE(std::isfinite(player.GetSpeed()));
  }
  EXPECT_GT(overtakes, 0);
  EXPECT_GT(player.GetTopSpeedKmh(), 100.0f);
  EXPECT_FALSE(crashed);
  // Held in one lane, the car runs into the traffic sooner or later.
  for (int frame = 0; frame < 60 * 90 && !crashed; ++frame) {
    player.SetThrottle(1.0f);
    const float x = player.GetRootTransform()->GetPosition().x;
    // Steers back whenever x leaves the band from 1.5 to 1.8, so the car holds its lane without
    // looking at the traffic.
    player.SetSteering(x > 1.8f ? -0.5f : (x < 1.5f ? 0.5f : 0.0f));
    runtime.Step();
  }
  EXPECT_TRUE(crashed);
  EXPECT_TRUE(player.IsCrashed());
  runtime.Step();
  EXPECT_EQ(player.GetSpeed(), 0.0f);
  // A revive puts the car back at the run's minimum speed in second.
  player.ResetMotionWithFade(true);
  player.BeginRun(true);
  EXPECT_FALSE(player.IsCrashed());
  EXPECT_FLOAT_EQ(player.GetSpeed(), PlayerCar::minimumRunSpeed);
}

}  // namespace
}  // namespace vex
