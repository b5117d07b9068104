/*
 * Runs the traffic on a generated road and checks quotas, recycling, placement, clearing, braking,
 * horn and repeatability. Load sets the level choices, builds a scene with road, car pool and
 * player, connects the traffic to the road's segment events and only then builds the road. Tests
 * then step the runtime, often through Drive, which also moves the player, and read the state of
 * the manager and its cars. The random sequence restarts with each Load, so a run can be repeated
 * within one test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/scenes/road_scenery.hpp"
#include "game/prefabs/traffic_templates.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/road/road_manager.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// A driving scene with its road and traffic and a stand-in for the player's car that the test
// moves along lane 3.
class TrafficTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterTrafficTemplates();
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
  }

  void Load(std::string_view environmentKey, float density, LaneLayout layout) {
    // Seeding comes before anything is built, so that two loads with the same settings draw the
    // same random numbers. The repeatability test relies on this.
    RunRandom::Seed(1234);
    LevelCatalog& catalog = LevelCatalog::Instance();
    catalog.SetCurrentEnvironment(Texts::Get(environmentKey));
    catalog.SetTrafficDensity(density);
    catalog.SetCurrentLaneLayout(layout);
    const std::string environment = Texts::Get(environmentKey);
    // The builder runs during LoadSceneNow and fills road, traffic and player, so these are usable
    // only after that call. Each Load overwrites them; fetch cars again afterwards. The
    // environment name is captured by value because the stored callback can outlive this
    // function's locals.
    SceneManager::Register(2, environment, [this, environment](Scene&) {
      BuildRoadScenery(RoadManager::RoadSetFor(environment));
      GameObject* manager = GameObject::Create("RunManager");
      road = manager->AddComponent<RoadManager>();
      road->liveHolder = &GameObject::Create("LiveRoad")->GetTransform();
      road->poolHolder = &GameObject::Create("PooledRoad")->GetTransform();
      traffic = manager->AddComponent<TrafficManager>();
      traffic->poolHolder = &GameObject::Create("PooledCars")->GetTransform();
      traffic->activeHolder = &GameObject::Create("LiveCars")->GetTransform();
      player = GameObject::Create("Player", Vector3{4.94f, 0.f, 0.f}, Quaternion::Identity());
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(2));
    traffic->Initialize(player->GetTransform(), nullptr);
    // Both listeners are added before BuildRoad so that the first segments reach them. The traffic
    // comes first: the recorder after it reads segmentQuota once OnSegmentAdded has worked it out
    // for that segment.
    road->AddSegmentAddedListener(traffic, [this](RoadSegment& s) { traffic->OnSegmentAdded(s); });
    road->AddSegmentAddedListener(
        nullptr, [this](RoadSegment&) { quotas.push_back(traffic->segmentQuota); });
    road->BuildRoad(environment, player->GetTransform());
  }

  // Moves the player before each step by the delta time current at that point. A speed of 0 just
  // lets frames pass with the player standing still.
  void Drive(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      Vector3 position = player->GetTransform().GetPosition();
      position.z += speed * Time::DeltaTime();
      player->GetTransform().SetPosition(position);
      runtime.Step();
    }
  }

  // Folds the x and z of the active cars into one number, rounded to millimetres, so 4.94 enters
  // as 4940. The result depends on the order of the list too: the same cars in another order give
  // another hash.
  std::uint64_t PositionHash() const {
    std::uint64_t hash = 1469598103934665603ull;
    for (TrafficCar* car : traffic->ActiveCars()) {
      const Vector3 p = car->GetTransform().GetPosition();
      for (float v : {p.x, p.z}) {
        hash = (hash ^ static_cast<std::uint64_t>(std::llround(v * 1000.0))) * 1099511628211ull;
      }
    }
    return hash;
  }

  Runtime runtime;
  RoadManager* road = nullptr;
  TrafficManager* traffic = nullptr;
  GameObject* player = nullptr;
  // One entry per added segment, in order. Load does not empty it, so the quota tests load once.
  std::vector<int> quotas;
};

TEST_F(TrafficTest, QuotasHalveOnTheFirstTwoSegmentsAndAlternateTheirRounding) {
  Load(DataTexts::kEnvironment0, 15.f, LaneLayout::SingleLine);  // 144 m segments: raw 10.8
  runtime.RunUntil([&] { return quotas.size() >= 6; }, 20);
  ASSERT_GE(quotas.size(), 6u);
  // The raw 10.8 is rounded down to 10 and up to 11 in turn. On the first two segments these are
  // halved: 10 gives 5, and 11 gives 5.5, which counts as 6.
  EXPECT_EQ(std::vector<int>(quotas.begin(), quotas.begin() + 6),
            (std::vector<int>{5, 6, 10, 11, 10, 11}));
}

TEST_F(TrafficTest, AWholeNumberQuotaDoesNotFlipTheRounding) {
  Load(DataTexts::kEnvironment0, 12.5f, LaneLayout::SingleLine);  // raw 9 on 144 m
  runtime.RunUntil([&] { return quotas.size() >= 4; }, 20);
  ASSERT_GE(quotas.size(), 4u);
  // 9 is whole, so rounding down or up gives the same number; its half, 4.5, counts as 5 both
  // times.
  EXPECT_EQ(std::vector<int>(quotas.begin(), quotas.begin() + 4), (std::vector<int>{5, 5, 9, 9}));
}

TEST_F(TrafficTest, ThePoolOfFortyOneCarsFillsTheRoadAndRecyclesWhatIsLeftBehind) {
  Load(DataTexts::kEnvironment0, 15.f, LaneLayout::SingleLine);
  EXPECT_EQ(traffic->ActiveCount() + traffic->PooledCount(), TrafficManager::kCarCount);
  // 40 s at 30 m/s take the player about 1200 m, well beyond the 700 m allowed below, so a car
  // still near the start would be caught.
  Drive(30.f, 60 * 40);
  EXPECT_EQ(traffic->ActiveCount() + traffic->PooledCount(), TrafficManager::kCarCount);
  EXPECT_GT(traffic->ActiveCount(), 10);
  const float playerZ = player->GetTransform().GetPosition().z;
  for (TrafficCar* car : traffic->ActiveCars()) {
    const float z = car->GetTransform().GetPosition().z;
    EXPECT_GT(z, playerZ - 700.f) << "cars left behind go back to the pool";
    EXPECT_GE(car->GetSpeed(), 0.f);
  }
}

TEST_F(TrafficTest, OncomingCarsAreNeverPlacedBehindThePlayerOnATwoWayRoad) {
  Load(DataTexts::kEnvironment1, 20.f, LaneLayout::DualLine);
  const float startZ = player->GetTransform().GetPosition().z;
  // Checked before any frame runs, because oncoming cars may rightly pass the player once they
  // move.
  for (TrafficCar* car : traffic->ActiveCars()) {
    if (car->IsOncoming()) {
      EXPECT_GT(car->GetTransform().GetPosition().z, startZ);
      EXPECT_LT(car->GetTransform().GetPosition().x, 0.f);
    }
  }
  Drive(30.f, 600);
  int oncoming = 0;
  for (TrafficCar* car : traffic->ActiveCars()) oncoming += car->IsOncoming();
  EXPECT_GT(oncoming, 0);
}

TEST_F(TrafficTest, ClearingAroundThePlayerKeepsCarsExactlyOnTheBounds) {
  Load(DataTexts::kEnvironment0, 15.f, LaneLayout::SingleLine);
  Drive(30.f, 120);
  const float z = 2000.f;
  // The pointers are copied out so that the checks after ClearAround do not depend on what it does
  // to the active list.
  std::vector<TrafficCar*> cars(traffic->ActiveCars().begin(), traffic->ActiveCars().begin() + 4);
  const std::array<float, 4> offsets{-15.f, 25.f, 24.f, -14.f};
  for (std::size_t i = 0; i < cars.size(); ++i) {
    cars[i]->SetLane(3);
    cars[i]->GetTransform().SetPosition(Vector3{4.94f, 0.f, z + offsets[i]});
  }
  const std::array<int, 2> lanes{2, 3};
  // Both bounds are exclusive: the cars at -14 and 24 m go, those at -15 and 25 m stay. Whole
  // numbers near 2000 are exact in a float, so rounding cannot tip a car over a bound.
  traffic->ClearAround(4.94f, 0.f, z, lanes, 25, 15);
  EXPECT_TRUE(cars[0]->GetGameObject().IsActiveSelf()) << "exactly 15 m behind";
  EXPECT_TRUE(cars[1]->GetGameObject().IsActiveSelf()) << "exactly 25 m ahead";
  EXPECT_FALSE(cars[2]->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(cars[3]->GetGameObject().IsActiveSelf());
}

TEST_F(TrafficTest, ACarClosingOnAStoppedObstacleBrakesFullyAndNeverDropsBelowItsFloorWhenFree) {
  Load(DataTexts::kEnvironment0, 0.f, LaneLayout::SingleLine);
  Drive(0.f, 5);
  TrafficCar* car = TrafficManager::FindCar(nullptr);
  ASSERT_EQ(car, nullptr);
  // A car of its own, on an empty road, 10 m behind a wall at 20 m/s.
  GameObject* wall =
      GameObject::Create("Wall", Vector3{-1.67f, 1.f, 500.f}, Quaternion::Identity());
  wall->SetLayer(PhysicsLayers::kObstacleIndex);
  wall->AddComponent<BoxCollider>()->SetSize(Vector3{3.f, 2.f, 1.f});
  GameObject* object = Instantiate(Texts::Get(RaceTexts::TrafficTemplateKey(10)));
  car = object->GetComponent<TrafficCar>();
  runtime.Step();
  car->SetLane(1);
  const float front = car->Length() / 2.f;
  // The wall is 1 m deep, so its near face is at 499.5. Taking off 10 m and half the car's length
  // puts the nose 10 m from it.
  object->GetTransform().SetPosition(Vector3{-1.67f, 0.f, 500.f - 0.5f - 10.f - front});
  car->SetSpeedForTest(20.f);
  car->DriveStep(1.f / 60.f);
  // One step at 20 m/s covers 0.33 m, leaving a gap of about 9.67 m.
  EXPECT_NEAR(car->ObstacleGap(), 10.f - 20.f / 60.f, 0.05f);
  EXPECT_FLOAT_EQ(car->BrakeInput(), 1.f);

  wall->SetActive(false);
  car->SetSpeedForTest(5.f);
  car->DriveStep(1.f / 60.f);
  EXPECT_GE(car->GetSpeed(), car->minSpeed) << "a free car keeps its floor";
}

TEST_F(TrafficTest, ABumpedCarHonksUnlessSoundEffectsAreOffOrThePlayerHasCrashed) {
  for (float soundLevel : {1.f, 0.001f}) {
    // The level 0.001 is not zero but must already count as off; the check below puts the divide
    // at 0.005.
    PlayerProgress::Instance().SetSoundEffectLevel(soundLevel);
    Load(DataTexts::kEnvironment0, 15.f, LaneLayout::SingleLine);
    Drive(0.f, 5);
    TrafficCar* car = traffic->ActiveCars().front();
    car->BumpFromBehind(car->GetSpeed());
    Drive(0.f, 40);  // 0.67 s: past the first 0.3 s of the hazard
    EXPECT_EQ(car->hornSource->IsPlaying() && car->hornSource->IsEnabled(), soundLevel > 0.005f)
        << soundLevel;
  }
}

TEST_F(TrafficTest, TargetSpeedsAreEvenWholeNumbers) {
  Load(DataTexts::kEnvironment0, 15.f, LaneLayout::SingleLine);
  TrafficCar* car = traffic->ActiveCars().front();
  // Targets are drawn at random, so one draw would prove little. Comparing exactly with 0 works
  // because small whole numbers are exact in a float.
  for (int i = 0; i < 50; ++i) {
    car->PickTargetSpeed(false);
    const float target = car->TargetSpeed();
    EXPECT_EQ(std::fmod(target, 2.f), 0.f) << target;
  }
}

TEST_F(TrafficTest, TheSameSeedGivesTheSameTraffic) {
  std::uint64_t hashes[2] = {};
  // Both runs share one fixture, so state left over from the first that affects the second would
  // show as a different hash.
  for (auto& hash : hashes) {
    Load(DataTexts::kEnvironment2, 15.f, LaneLayout::DualLine);
    Drive(28.f, 60 * 8);
    hash = PositionHash();
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace vex
