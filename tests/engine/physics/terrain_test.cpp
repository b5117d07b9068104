/*
 * Checks terrain data on its own, then a terrain with its collider in the physics world, then a
 * convex hull falling on a triangle mesh. Slope() builds the height and splat samples that the
 * first two tests share. The second test hands one TerrainData to both the Terrain and the
 * TerrainCollider, so a ray cast and SampleHeight must find the same ground.
 */
#include "engine/physics/terrain.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;

// A 3 × 3 sample terrain of 20 × 10 × 20 m rising along x, with a 2 × 2 splat map of 3 layers.
std::shared_ptr<TerrainData> Slope() {
  auto data = std::make_shared<TerrainData>();
  data->SetSize({20, 10, 20});
  // Each row of three runs along x, so the samples stand 10 m apart, at 0, 5 and 10 m high.
  data->SetHeights(3, {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1});
  data->SetAlphamaps(2, 2, 3, {1, 0, 0, 0.3f, 0.7f, 0, 0, 0, 1, 0.5f, 0.5f, 0});
  return data;
}

class Terrains : public PhysicsFixture {};

TEST_F(Terrains, DataSamplesHeightsAndSplatWeightsAndRefusesBadInput) {
  auto data = Slope();
  EXPECT_FLOAT_EQ(data->GetHeight(2, 0), 10.f);
  // A quarter of the way along x is halfway between the first two samples: 0.25 × 10 m = 2.5 m.
  EXPECT_FLOAT_EQ(data->GetInterpolatedHeight(0.25f, 0.5f), 2.5f);
  EXPECT_FLOAT_EQ(data->GetAlphamapWeight(0, 1, 1), 0.7f);  // [row][column][layer]
  EXPECT_FLOAT_EQ(data->GetAlphamapWeight(5, 0, 0), 0.f);   // outside the map
  const Alphamaps block = data->GetAlphamaps(1, 0, 5, 5);   // clipped to the map
  EXPECT_EQ(block.width, 1);
  EXPECT_EQ(block.height, 2);
  // Row 1, column 0 of the block is row 1, column 1 of the map, with weights 0.5, 0.5, 0.
  EXPECT_FLOAT_EQ(block(1, 0, 0), 0.5f);

  data->SetHeights(3, {0, 1});  // wrong count: the old heights stay
  EXPECT_FLOAT_EQ(data->GetHeight(2, 0), 10.f);
  data->SetHeights(2, {-1, 2, 0.5f, 0.5f});  // outside 0..1: clamped
  EXPECT_FLOAT_EQ(data->GetHeight(0, 0), 0.f);
  EXPECT_FLOAT_EQ(data->GetHeight(1, 0), 10.f);
  data->SetAlphamaps(2, 2, 3, {1, 2, 3});
  EXPECT_EQ(data->GetAlphamapLayers(), 3);
}

TEST_F(Terrains, TheColliderFollowsTheHeightsAndActiveTerrainsAreListed) {
  GameObject* object = GameObject::Create("Hill", Vector3{100, 0, 0}, Quaternion::Identity());
  auto* terrain = object->AddComponent<Terrain>();
  terrain->SetTerrainData(Slope());
  auto* collider = object->AddComponent<TerrainCollider>();
  collider->SetTerrainData(terrain->GetTerrainData());
  collider->SetSharedMaterial(PhysicsMaterial::Create("Grass"));
  ASSERT_EQ(Terrain::ActiveTerrains().size(), 1u);
  EXPECT_EQ(Terrain::ActiveTerrains().front(), terrain);

  RaycastHit hit;
  // The hill's low edge is at x = 100, so x = 105 lies 5 m in, where the slope has risen 2.5 m.
  ASSERT_TRUE(Physics::Raycast({105, 50, 7}, Vector3::Down(), hit));
  EXPECT_NEAR(hit.point.y, terrain->SampleHeight({105, 0, 7}), 1e-3f);
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  EXPECT_EQ(hit.GetCollider()->GetSharedMaterial()->name, "Grass");

  object->SetActive(false);
  EXPECT_TRUE(Terrain::ActiveTerrains().empty());
  EXPECT_FALSE(Physics::Raycast({105, 50, 7}, Vector3::Down(), hit));
}

TEST_F(Terrains, AConvexBodyComesToRestOnAMeshRoad) {
  auto road = std::make_shared<CollisionMesh>();
  // Both triangles are wound so that the cross product of their edges points up, toward the
  // falling rock.
  road->vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
  road->triangles = {0, 1, 2, 0, 2, 3};
  GameObject::Create("Road")->AddComponent<MeshCollider>()->SetSharedMesh(road);

  auto pyramid = std::make_shared<CollisionMesh>();
  // The hull needs only points, no triangles. Its base lies at y = 0, so the body's own position
  // ends at road height.
  pyramid->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}};
  GameObject* rock = GameObject::Create("Rock", Vector3{0, 3, 0}, Quaternion::Identity());
  auto* hull = rock->AddComponent<MeshCollider>();
  hull->SetConvex(true);
  hull->SetSharedMesh(pyramid);
  auto* body = rock->AddComponent<Rigidbody>();
  RunSeconds(3);
  EXPECT_NEAR(body->GetTransform().GetPosition().y, 0.f, 0.05f);
  EXPECT_NEAR(body->GetVelocity().Magnitude(), 0.f, 0.05f);
}

}  // namespace
}  // namespace vex
