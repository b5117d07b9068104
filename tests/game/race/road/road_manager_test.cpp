/*
 * Checks the road that is laid segment by segment ahead of the player's car. LoadRoad comes first
 * in each test, since loading the scene creates both the road manager and the car. Markers,
 * listeners and segment flags are set next, then BuildRoad lays the start and is given the car's
 * transform. After that a test moves the car and steps the runtime so that the road grows, and it
 * reads the live segments, the laid length and the marker positions.
 */
#include "game/race/road/road_manager.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/road_scenery.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/collider.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/road/road_segment.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// A driving scene with only its road: the segments of the environment's road set, the road
// builder with its holders and a stand-in for the player's car that the test moves.
class RoadManagerTest : public testing::DataTest {
 protected:
  void SetUp() override { DataTest::SetUp(); }

  // The scene callback runs during LoadSceneNow and sets road and player anew, so pointers taken
  // from an earlier load must not be used afterwards. It captures the environment name by value
  // because it stays registered after this call returns.
  void LoadRoad(std::string_view environmentKey) {
    const std::string environment = Texts::Get(environmentKey);
    LevelCatalog::Instance().SetCurrentEnvironment(environment);
    SceneManager::Register(2, environment, [this, environment](Scene&) {
      // The segments are built before the manager that lays them is added.
      BuildRoadScenery(RoadManager::RoadSetFor(environment));
      GameObject* manager = GameObject::Create("RunManager");
      road = manager->AddComponent<RoadManager>();
      road->liveHolder = &GameObject::Create("LiveRoad")->GetTransform();
      road->poolHolder = &GameObject::Create("PooledRoad")->GetTransform();
      player = GameObject::Create("Player", Vector3{4.94f, 0.f, 0.f}, Quaternion::Identity());
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow(2));
  }

  // A segment's position is its centre, so its end lies half a length further on. At least one
  // segment must be live.
  float FarEnd() const {
    RoadSegment* last = road->LiveSegments().PeekBack();
    return last->GetTransform().GetPosition().z + last->length / 2.f;
  }
  float NearEnd() const {
    RoadSegment* first = road->LiveSegments().PeekFront();
    return first->GetTransform().GetPosition().z - first->length / 2.f;
  }

  Runtime runtime;
  RoadManager* road = nullptr;
  GameObject* player = nullptr;
};

TEST_F(RoadManagerTest, TheFirstSegmentIsKindZeroCentredAtTheStart) {
  LoadRoad(DataTexts::kEnvironment0);
  int added = 0;
  // Registered before the build, otherwise the first segment would be missed.
  road->AddSegmentAddedListener(nullptr, [&](RoadSegment&) { ++added; });
  road->BuildRoad(LevelCatalog::Instance().CurrentEnvironment(), player->GetTransform());
  ASSERT_EQ(road->LiveSegments().Count(), 1u);
  RoadSegment* first = road->LiveSegments().PeekFront();
  EXPECT_EQ(first->Kind(), 0);
  EXPECT_EQ(first->GetTransform().GetPosition(), Vector3::Zero());
  // The first segment is centred at 0, so only half of it counts as road laid ahead.
  EXPECT_FLOAT_EQ(road->LaidLength(), first->length / 2.f);
  EXPECT_EQ(added, 1);
  road->BuildRoad("again", player->GetTransform());
  EXPECT_EQ(added, 1) << "the road is built once";
}

// Drives the car along every road set: once the road has been laid at the start, it always lies
// under the car and reaches at least the traffic's spawn distance ahead.
TEST_F(RoadManagerTest, TheRoadNeverRunsOutUnderOrAheadOfTheCar) {
  constexpr float kSpawnDistance = 400.f;
  for (const auto key : {DataTexts::kEnvironment0, DataTexts::kNightScene1,
                         DataTexts::kEnvironment2, RaceTexts::kWinterScene}) {
    LoadRoad(key);
    road->BuildRoad(LevelCatalog::Instance().CurrentEnvironment(), player->GetTransform());
    // BuildRoad lays a single segment. These frames with the car standing still let the road reach
    // ahead before the distance is checked.
    runtime.RunUntil([] { return false; }, 60);
    float z = 0.f;
    for (int frame = 0; frame < 60 * 200; ++frame) {  // 12 km at 60 m/s
      z += 1.f;
      player->GetTransform().SetPosition(Vector3{4.94f, 0.f, z});
      runtime.Step();
      // Checked after every metre of driving: the nearest segment must begin behind the car, so
      // the road is not taken away from under it.
      ASSERT_LT(NearEnd(), z) << key << " at z " << z;
      ASSERT_GT(FarEnd() - z, kSpawnDistance) << key << " at z " << z;
    }
  }
}

TEST_F(RoadManagerTest, MarkersMoveToTheirDistancesAsTheRoadGrows) {
  LoadRoad(DataTexts::kEnvironment0);
  // Three markers 1000 m apart, each shifted by -1.5: 998.5, 1998.5 and 2998.5. If the second
  // request counted, the expected positions would not hold.
  road->ConfigureMarkers(3, 1000, -1.5f);
  road->ConfigureMarkers(5, 200, 0.f);  // a later request of the scene changes nothing
  road->BuildRoad(LevelCatalog::Instance().CurrentEnvironment(), player->GetTransform());
  ASSERT_NE(road->IntermediateMarker(), nullptr);
  float z = 0.f;
  float seenIntermediate = -1.f;
  while (road->MarkersPlaced() < 3 && z < 5000.f) {
    runtime.Step();
    const float at = road->IntermediateMarker()->GetTransform().GetPosition().z;
    // Looks only at a move that belongs to the first marker, and checks that the road had already
    // been laid as far as 1000 m when it happened.
    if (at != seenIntermediate && road->MarkersPlaced() == 1) {
      EXPECT_FLOAT_EQ(at, 998.5f);
      EXPECT_GE(road->LaidLength(), 1000.f);
    }
    seenIntermediate = at;
    z += 2.f;
    player->GetTransform().SetPosition(Vector3{0.f, 0.f, z});
  }
  // A single intermediate object serves the first two distances, so by the end it has moved on to
  // the second; the third belongs to the final marker.
  EXPECT_FLOAT_EQ(road->IntermediateMarker()->GetTransform().GetPosition().z, 1998.5f);
  EXPECT_FLOAT_EQ(road->FinalMarker()->GetTransform().GetPosition().z, 2998.5f);
}

TEST_F(RoadManagerTest, ACopiedSegmentIsFoundByItsOwnColliderAndKeepsItsOwnSurface) {
  LoadRoad(DataTexts::kEnvironment2);  // its tenth kind has a second copy
  road->BuildRoad(LevelCatalog::Instance().CurrentEnvironment(), player->GetTransform());
  // Kinds count from zero, so index 9 is the tenth.
  const std::string name = Texts::Get(RaceTexts::RoadKindKey('A', 9));
  int copies = 0;
  std::vector<GameObject*> objects;
  for (GameObject* root : Scene::Active().GetRootGameObjects()) {
    root->VisitTree(true, [&](const GameObject& node) {
      // The visitor hands out const nodes, while the checks below need objects they can call
      // freely. The objects were not created const, so the cast is allowed.
      if (node.GetName() == name) objects.push_back(const_cast<GameObject*>(&node));
      return true;
    });
  }
  for (GameObject* each : objects) {
    GameObject& object = *each;
    auto* segment = object.GetComponent<RoadSegment>();
    ASSERT_NE(segment, nullptr);
    ++copies;
    Collider* surface = segment->roadCollider.Get();
    ASSERT_NE(surface, nullptr);
    // A copy that still referred to the original's collider would make SegmentByCollider return
    // the wrong segment.
    EXPECT_EQ(&surface->GetGameObject(), object.GetChild(0))
        << "its own surface, not the original's";
    EXPECT_EQ(RoadManager::SegmentByCollider(surface), segment);
  }
  EXPECT_EQ(copies, 2);
}

// Recycling puts such a segment aside for good, and the build recycles every segment once.
TEST_F(RoadManagerTest, ASegmentThatIsNotReusableIsNeverLaid) {
  LoadRoad(DataTexts::kEnvironment0);
  auto* once =
      GameObject::Find(Texts::Get(RaceTexts::RoadKindKey('B', 3)))->GetComponent<RoadSegment>();
  // Set before the build, because that is when every segment goes through recycling and this one
  // is put aside.
  once->notReusable = true;
  int laid = 0;
  // The comparison binds tighter than +=, so this adds 1 for the marked segment and 0 for others.
  road->AddSegmentAddedListener(nullptr, [&](RoadSegment& s) { laid += &s == once; });
  road->BuildRoad(LevelCatalog::Instance().CurrentEnvironment(), player->GetTransform());
  // Six kilometres of driving give the segment many chances to be picked.
  for (float z = 0.f; z < 6000.f; z += 1.f) {
    player->GetTransform().SetPosition(Vector3{0.f, 0.f, z});
    runtime.Step();
  }
  EXPECT_EQ(laid, 0);
  EXPECT_FALSE(once->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace vex
