#include "engine/physics/navigation/nav_mesh_agent.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/navigation/nav_mesh.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;

// A 40 m floor with a wall across the middle (x from -5 to 5, z from -1 to 1) and a tall
// block off to the side that no agent can climb.
class Navigation : public PhysicsFixture {
 protected:
  Navigation() {
    AddGround({40, 1, 40});
    AddBlock("Wall", {0, 1, 0}, {10, 2, 2});
    AddBlock("Tower", {14, 3, 14}, {4, 6, 4});
    GameObject* object = GameObject::Create("Agent", Vector3{0, 0, -8}, Quaternion::Identity());
    agent_ = object->AddComponent<NavMeshAgent>();
  }

  static void AddBlock(const char* name, const Vector3& center, const Vector3& size) {
    GameObject* block = GameObject::Create(name, center, Quaternion::Identity());
    block->AddComponent<BoxCollider>()->SetSize(size);
  }

  NavMeshAgent* agent_;
};

TEST_F(Navigation, AnAgentFindsAPathAroundABoxAndWalksIt) {
  ASSERT_TRUE(NavMesh::Get().Build());
  ASSERT_TRUE(agent_->IsOnNavMesh());
  ASSERT_TRUE(agent_->SetDestination({0, 0, 8}));
  EXPECT_EQ(agent_->GetPathStatus(), NavMeshPathStatus::PathComplete);
  const std::vector<Vector3>& corners = agent_->GetPath().corners;
  ASSERT_GE(corners.size(), 3u);
  bool aroundTheWall = false;
  for (const Vector3& corner : corners) aroundTheWall |= std::abs(corner.x) >= 5.f;
  EXPECT_TRUE(aroundTheWall);
  EXPECT_GT(agent_->GetRemainingDistance(), 16.f + 1.f);  // longer than the straight line
  EXPECT_GT(agent_->GetDesiredVelocity().Magnitude(), 3.f);

  RunSeconds(15);
  const Vector3 end = agent_->GetTransform().GetPosition();
  EXPECT_NEAR(end.x, 0.f, 0.3f);
  EXPECT_NEAR(end.z, 8.f, 0.3f);
  EXPECT_NEAR(agent_->GetRemainingDistance(), 0.f, 0.3f);
}

TEST_F(Navigation, UnreachableAndMissingMeshesGivePartialAndInvalidPaths) {
  EXPECT_FALSE(agent_->SetDestination({0, 0, 8}));  // nothing baked yet
  EXPECT_EQ(agent_->GetPathStatus(), NavMeshPathStatus::PathInvalid);
  EXPECT_FALSE(agent_->IsOnNavMesh());

  ASSERT_TRUE(NavMesh::Get().Build());
  ASSERT_TRUE(agent_->SetDestination({14, 6, 14}));  // the tower's top is its own island
  EXPECT_NE(agent_->GetPathStatus(), NavMeshPathStatus::PathComplete);

  agent_->GetTransform().SetPosition({0, 50, 0});
  EXPECT_FALSE(agent_->IsOnNavMesh());
  NavMesh::Get().Clear();
  EXPECT_FALSE(NavMesh::Get().IsBuilt());
}

}  // namespace
}  // namespace vex
