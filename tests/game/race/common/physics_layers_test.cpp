/*
 * Checks that layer numbers, masks and names agree with the registered texts, that masks are
 * cached, and which layer pairs may collide. Names and cached masks are shared state that outlives
 * a single call, so the fixture registers the texts before each test.
 */
#include "game/race/common/physics_layers.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/content/game_parts.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

class PhysicsLayersTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTexts(); }
};

TEST_F(PhysicsLayersTest, MasksAndIndexesNameTheRegisteredLayers) {
  EXPECT_EQ(PhysicsLayers::TrafficLayer(), PhysicsLayers::kTrafficIndex);
  EXPECT_EQ(PhysicsLayers::PlayerLayer(), PhysicsLayers::kPlayerIndex);
  EXPECT_EQ(PhysicsLayers::ObstacleLayer(), PhysicsLayers::kObstacleIndex);
  EXPECT_EQ(PhysicsLayers::OvertakeZoneLayer(), PhysicsLayers::kOvertakeZoneIndex);
  // A mask is one bit shifted by the index, while the calls above give the index itself.
  EXPECT_EQ(PhysicsLayers::RoadMask(), 1 << PhysicsLayers::kRoadIndex);
  EXPECT_EQ(PhysicsLayers::SideProbeMask(), 1 << PhysicsLayers::kSideProbeIndex);
  EXPECT_EQ(PhysicsLayers::ReflectionProbeMask(), 1 << PhysicsLayers::kReflectionProbeIndex);
  EXPECT_EQ(LayerMask::LayerToName(PhysicsLayers::kFirstGroundSurfaceIndex + 2),
            Texts::Get(RaceTexts::kLayerGroundLoose));
}

TEST_F(PhysicsLayersTest, AMaskIsLookedUpOnceAndThenServedFromTheCache) {
  // After this read the mask is in the cache, so clearing the layer name next goes unnoticed until
  // ResetCache.
  const auto before = PhysicsLayers::TrafficMask();
  LayerMask::SetLayerName(PhysicsLayers::kTrafficIndex, "");
  EXPECT_EQ(PhysicsLayers::TrafficMask(), before);
  PhysicsLayers::ResetCache();
  EXPECT_EQ(PhysicsLayers::TrafficMask(), 0) << "an unnamed layer gives an empty mask";
}

TEST_F(PhysicsLayersTest, OnlyTheTriggerZonesMeetTheCarsByContact) {
  using M = LayerCollisionMatrix;
  const int traffic = PhysicsLayers::kTrafficIndex;
  const int player = PhysicsLayers::kPlayerIndex;
  const int zone = PhysicsLayers::kObstacleIndex;
  // The getter answers whether a pair is ignored, so false means that the two do meet.
  EXPECT_FALSE(M::GetIgnoreLayerCollision(zone, player));
  EXPECT_FALSE(M::GetIgnoreLayerCollision(zone, traffic));
  EXPECT_TRUE(M::GetIgnoreLayerCollision(traffic, player)) << "cars sense each other by rays";
  EXPECT_TRUE(M::GetIgnoreLayerCollision(traffic, traffic));
  EXPECT_TRUE(M::GetIgnoreLayerCollision(PhysicsLayers::kRoadIndex, player));
  EXPECT_TRUE(M::GetIgnoreLayerCollision(PhysicsLayers::kRoadIndex, traffic));
  EXPECT_FALSE(M::GetIgnoreLayerCollision(0, player)) << "the default layer is left alone";
}

}  // namespace
}  // namespace vex
