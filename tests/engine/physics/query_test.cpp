/*
 * Casts rays, spheres and overlap shapes at colliders in known places and checks which collider is
 * named and at what distance. Most tests use the row of three walls built by the Queries
 * constructor and expect distances to the walls' faces, not their centres. The last two tests
 * compare faster ways of casting many rays with single casts, so there the plain cast is the
 * reference.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <iterator>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/ray_cast.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;

// A row of colliders along +z: a wall on layer 8 at z = 5, a trigger on layer 9 at z = 10 and a
// wall on layer 0 at z = 15, each 1 m thick.
class Queries : public PhysicsFixture {
 protected:
  Queries() {
    near_ = &AddWall("Near", 5, 8, false);
    trigger_ = &AddWall("Trigger", 10, 9, true);
    far_ = &AddWall("Far", 15, 0, false);
  }

  // z is the wall's centre, so its front face is at z - 0.5: 4.5, 9.5 and 14.5 for the three
  // walls. Across, each wall covers x and y from -2 to 2.
  static BoxCollider& AddWall(const char* name, float z, int layer, bool trigger) {
    GameObject* object = GameObject::Create(name, Vector3{0, 0, z}, Quaternion::Identity());
    object->SetLayer(layer);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 1});
    box->SetTrigger(trigger);
    return *box;
  }

  BoxCollider* near_;
  BoxCollider* trigger_;
  BoxCollider* far_;
};

TEST_F(Queries, RaycastFindsTheNearestColliderThatTheMaskAndTriggerChoiceAllow) {
  struct Case {
    const char* name;
    Vector3 origin;
    float maxDistance;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const std::uint32_t all = LayerMask::kEverything;
  // UseGlobal lets rays hit triggers here, as the "masked out" case shows. A ray that starts
  // inside a collider passes it by: from z = 5 the next face is the trigger's, 9.5 - 5 = 4.5 away,
  // and from 4.52 it is 4.98 away. The starts at 4.52 and 4.48 pin this change to the face at 4.5.
  const Case cases[] = {
      {"nearest", {0, 0, 0}, 100, all, QueryTriggerInteraction::UseGlobal, "Near", 4.5f},
      {"masked out",
       {0, 0, 0},
       100,
       ~LayerMask::Of(8),
       QueryTriggerInteraction::UseGlobal,
       "Trigger",
       9.5f},
      {"triggers ignored",
       {0, 0, 0},
       100,
       ~LayerMask::Of(8),
       QueryTriggerInteraction::Ignore,
       "Far",
       14.5f},
      {"too short", {0, 0, 0}, 4.4f, all, QueryTriggerInteraction::UseGlobal, nullptr, 0},
      {"zero distance", {0, 0, 4.5f}, 0, all, QueryTriggerInteraction::UseGlobal, nullptr, 0},
      {"starts inside", {0, 0, 5}, 100, all, QueryTriggerInteraction::UseGlobal, "Trigger", 4.5f},
      {"starts just inside a face",
       {0, 0, 4.52f},
       100,
       all,
       QueryTriggerInteraction::UseGlobal,
       "Trigger",
       4.98f},
      {"starts just outside a face",
       {0, 0, 4.48f},
       100,
       all,
       QueryTriggerInteraction::UseGlobal,
       "Near",
       0.02f},
      {"inside a trigger", {0, 0, 10}, 100, all, QueryTriggerInteraction::UseGlobal, "Far", 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found =
        Physics::Raycast(c.origin, Vector3::Forward(), hit, c.maxDistance, c.mask, c.triggers);
    // Must be an ASSERT: with an unexpected hit, expected would be null and the name comparison
    // below would use it.
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.GetCollider()->GetGameObject().GetName(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
    // The normal points back at the ray's origin, against the +z direction.
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.GetRigidbody(), nullptr);
  }
}

TEST_F(Queries, TransformWritesAndSwitchingOffReachTheNextQueryAtOnce) {
  // No Step runs anywhere in this test, so each query has to pick up the preceding write by
  // itself. The front face is now at 2 - 0.5 = 1.5.
  near_->GetTransform().SetPosition({0, 0, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  near_->GetGameObject().SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
  EXPECT_EQ(hit.GetCollider(), trigger_);
  // Switches off just the component, where the line for the near wall switched off the whole
  // object; both must hide the collider.
  trigger_->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
  EXPECT_EQ(hit.GetCollider(), far_);
  // Pools park far away; the ray no longer meets the parked collider.
  far_->GetTransform().SetPosition({0, 100000, 0});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), hit));
}

TEST_F(Queries, RaycastAllIsSortedAndLinecastStopsAtItsEnd) {
  // Starting at z = -1 adds 1 m to each distance, so the far face at 14.5 is 15.5 away.
  const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, -1}, Vector3::Forward());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].GetCollider(), near_);
  EXPECT_EQ(hits[1].GetCollider(), trigger_);
  EXPECT_EQ(hits[2].GetCollider(), far_);
  EXPECT_NEAR(hits[2].distance, 15.5f, 1e-3f);

  RaycastHit hit;
  // z = 12 lies behind the trigger, which ends at 10.5. The far face at 14.5 is within a line to
  // 20 but half a metre past the end of a line to 14.
  EXPECT_TRUE(Physics::Linecast({0, 0, 12}, {0, 0, 20}, hit));
  EXPECT_EQ(hit.GetCollider(), far_);
  EXPECT_FALSE(Physics::Linecast({0, 0, 12}, {0, 0, 14}, hit));
}

TEST_F(Queries, SphereCastAndOverlapsFindTheShapesTheyTouch) {
  RaycastHit hit;
  // The centre passes 0.3 m above the wall's top at y = 2, so a ray would miss, but the radius of
  // 0.5 reaches the edge. Contact comes when the centre is sqrt(0.25 - 0.09) = 0.4 m before the
  // face, at a distance of about 4.1.
  ASSERT_TRUE(Physics::SphereCast({1.8f, 2.3f, 0}, 0.5f, Vector3::Forward(), hit));
  EXPECT_EQ(hit.GetCollider(), near_);  // the sphere grazes the wall's top edge
  EXPECT_LT(hit.distance, 4.5f);

  Collider* found[4] = {};
  // The sphere spans z from 4.5 to 10.5 and so meets the near wall and the trigger.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 7.5f}, 3.f, found), 2);
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 10}, {1, 1, 0.1f}, found, Quaternion::Identity(),
                                        LayerMask::kEverything, QueryTriggerInteraction::Ignore),
            0);
  // The second argument holds half extents: the box spans z from 9 to 15 and meets the trigger and
  // the far wall. Read as full sizes it would end at 13.5 and miss the far wall.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 12}, {1, 1, 3}).size(), 2u);
}

TEST_F(Queries, MeshesAndTerrainsAreHitFromTheFront) {
  auto mesh = std::make_shared<CollisionMesh>();
  // One square at y = 0 facing up.
  mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  // The winding sets the front: for 0, 1, 2 the cross product of the first two edges from vertex 0
  // points to +y. Swapping two indices would turn the triangle face down, and the ray from above
  // would miss it.
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  GameObject* road = GameObject::Create("Road", Vector3{50, 0, 0}, Quaternion::Identity());
  road->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

  auto data = std::make_shared<TerrainData>();
  data->SetSize({10, 10, 10});
  // Two samples per side, each a fraction of the 10 m height, make a flat surface at y = 5.
  data->SetHeights(2, {0.5f, 0.5f, 0.5f, 0.5f});
  GameObject* hill = GameObject::Create("Hill", Vector3{100, 0, 0}, Quaternion::Identity());
  hill->AddComponent<TerrainCollider>()->SetTerrainData(data);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({50, 5, 0}, Vector3::Down(), hit));
  EXPECT_EQ(hit.GetCollider()->GetGameObject().GetName(), "Road");
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({50, -5, 0}, Vector3::Up(), hit));

  // The terrain extends from its object's position rather than around it, so (105, 5) is the
  // middle of the 10 m square.
  ASSERT_TRUE(Physics::Raycast({105, 20, 5}, Vector3::Down(), hit));
  EXPECT_EQ(hit.GetCollider()->GetGameObject().GetName(), "Hill");
  EXPECT_NEAR(hit.point.y, 5.f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({105, -20, 5}, Vector3::Up(), hit));
}

TEST_F(Queries, ARayNamesTheMeshColliderOfABodyThatItHits) {
  // A kinematic car with a bumper box and a body mesh: the hit belongs to the mesh, whichever
  // of its triangles the ray meets.
  GameObject* car = GameObject::Create("Car", Vector3{0, 0, 50}, Quaternion::Identity());
  car->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* bumper = GameObject::Create("Bumper", &car->GetTransform());
  // Puts the bumper at z from 52.5 to 53.5, clear of both rays, while it still belongs to the same
  // body as the mesh.
  bumper->GetTransform().SetLocalPosition({0, 0, 3});
  bumper->AddComponent<BoxCollider>();
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  GameObject* shell = GameObject::Create("Shell", &car->GetTransform());
  auto* shellMesh = shell->AddComponent<MeshCollider>();
  shellMesh->SetSharedMesh(mesh);
  ASSERT_EQ(shellMesh->GetAttachedRigidbody(), car->GetComponent<Rigidbody>());
  // One ray for each triangle: relative to the car, the first lands at x 0.5, z -0.5 in triangle
  // 0, 2, 3 and the second at x -0.5, z 0.5 in triangle 0, 1, 2.
  for (const Vector3& origin : {Vector3{0.5f, 5, 49.5f}, Vector3{-0.5f, 5, 50.5f}}) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(origin, Vector3::Down(), hit));
    EXPECT_EQ(hit.GetCollider(), shellMesh);
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    const std::vector<RaycastHit> all = Physics::RaycastAll(origin, Vector3::Down());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].GetCollider(), shellMesh);
  }
}

TEST(LayerNames, NamesMapToIndicesAndMasks) {
  LayerMask::SetLayerName(23, "Asphalt");
  EXPECT_EQ(LayerMask::NameToLayer("Asphalt"), 23);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  // An unknown name adds no bit and does not spoil the rest of the mask.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Asphalt", "Nowhere"}), 1u | (1u << 23));
  EXPECT_TRUE(LayerMask::Contains(LayerMask::Of(23), 23));
  // A mask has 32 bits, so index 40 has no place in it; the name is dropped and looks up like an
  // unknown one.
  LayerMask::SetLayerName(40, "Out of range");
  EXPECT_EQ(LayerMask::NameToLayer("Out of range"), -1);
}

TEST_F(Queries, ABatchOfNearbyRaysHitsWhatEachRayHitsAlone) {
  // Two boxes in one place: of hits at one distance, the batch keeps the one a lone ray keeps.
  for (const char* name : {"TwinA", "TwinB"}) {
    GameObject::Create(name, Vector3{8, 0, 12}, Quaternion::Identity())
        ->AddComponent<BoxCollider>();
  }
  // Six rays hit: the 1st, 2nd and 5th to 8th. The 2nd starts inside the near wall and goes on to
  // the far one, and the 7th looks back at the near wall's rear face at 5.5. The 3rd is too short,
  // the 4th has no length and the 9th no direction.
  const Physics::NearbyRay rays[] = {
      {{0, 0, 0}, Vector3::Forward(), 100},  {{0, 0, 5}, Vector3::Forward(), 100},
      {{0, 0, 0}, Vector3::Forward(), 4.4f}, {{0, 0, 4.5f}, Vector3::Forward(), 0},
      {{8, 0, 0}, Vector3::Forward(), 30},   {{8, 5, 12}, Vector3::Down(), 10},
      {{0, 0, 12}, Vector3::Back(), 20},     {{1.9f, 1.9f, 0}, {0.01f, 0, 1}, 50},
      {{0, 0, 0}, Vector3::Zero(), 10},
  };
  RaycastHit hits[std::size(rays)];
  // Leaves out the trigger's layer, so the row consists of the two solid walls.
  const std::uint32_t mask = ~LayerMask::Of(9);
  const bool any = Physics::RaycastNearby(rays, hits, mask);
  int found = 0;
  for (std::size_t i = 0; i < std::size(rays); ++i) {
    SCOPED_TRACE(i);
    RaycastHit alone;
    const bool hit =
        Physics::Raycast(rays[i].origin, rays[i].direction, alone, rays[i].maxDistance, mask);
    // A ray that misses must leave its entry without a collider, since the batch returns one bool
    // for all rays.
    ASSERT_EQ(hits[i].GetCollider() != nullptr, hit);
    if (!hit) continue;
    ++found;
    EXPECT_EQ(hits[i].GetCollider(), alone.GetCollider());
    // Compared exactly, not with a tolerance: the batch must give the same number as the single
    // cast.
    EXPECT_EQ(hits[i].distance, alone.distance);
    EXPECT_EQ(hits[i].point, alone.point);
    EXPECT_EQ(hits[i].normal, alone.normal);
  }
  EXPECT_TRUE(any);
  // Guards against a batch and a single cast that agree because both find nothing.
  EXPECT_EQ(found, 6);
}

TEST_F(PhysicsFixture, RaysAmongTheObjectsOfOneBoxQueryHitWhatTheWorldsRaysHit) {
  // A wheel's car asks the broadphase once for what is around its suspension lines, then casts
  // each line among what it found: every ray inside the box must see the same nearest hit.
  AddGround();
  AddBox({0, 0.5f, 2}, {1, 1, 1}, 5.f);
  GameObject* ball = GameObject::Create("Ball", Vector3{1.5f, 0.4f, -1}, Quaternion::Identity());
  ball->AddComponent<SphereCollider>()->SetRadius(0.4f);
  GameObject* far = GameObject::Create("Far", Vector3{30, 0.5f, 0}, Quaternion::Identity());
  far->AddComponent<BoxCollider>();
  Step();
  btDiscreteDynamicsWorld& world = PhysicsWorld::Get().Bullet();
  NearbyObjects nearby;
  // Every ray below lies within these corners; one that left them could meet objects that the
  // query did not collect. The ground, the box and the ball are inside, which makes three.
  nearby.Query(*world.getBroadphase(), btVector3(-3, -1, -3), btVector3(3, 3, 3));
  EXPECT_LT(nearby.proxies.size(), 4u);  // the far box is not among them

  struct Ray {
    btVector3 from, to;
  };
  // In order: down onto the box, the ball and the bare ground, level through the box, a short one
  // that ends 1 m above the ground, and a slanted one through the ball.
  const Ray rays[] = {{{0, 2, 2}, {0, -0.5f, 2}},   {{1.5f, 2, -1}, {1.5f, -0.5f, -1}},
                      {{-2, 2, 0}, {-2, -0.5f, 0}}, {{-2, 0.5f, 2}, {2, 0.5f, 2}},
                      {{0, 2, 0}, {0, 1, 0}},       {{1.4f, 1, -1}, {1.6f, -1, -1}}};
  int hits = 0;
  for (const Ray& ray : rays) {
    SCOPED_TRACE(ray.from.x());
    // Each cast needs its own fresh callback, because the callback keeps the closest hit so far
    // and would carry it into the next cast.
    btCollisionWorld::ClosestRayResultCallback direct(ray.from, ray.to);
    btCollisionWorld::ClosestRayResultCallback amongNearby(ray.from, ray.to);
    CastRay(world, ray.from, ray.to, direct);
    CastRay(nearby, ray.from, ray.to, amongNearby);
    EXPECT_EQ(amongNearby.m_collisionObject, direct.m_collisionObject);
    // This also covers the miss: both callbacks then keep their initial fraction of 1 and a null
    // object.
    EXPECT_EQ(amongNearby.m_closestHitFraction, direct.m_closestHitFraction);
    hits += direct.hasHit() ? 1 : 0;
  }
  EXPECT_EQ(hits, 5);  // all but the short ray above the box
}

}  // namespace
}  // namespace vex
