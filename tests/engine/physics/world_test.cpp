/*
 * Checks rigid bodies, colliders and physics materials by running small scenes and comparing the
 * outcome with hand-worked values. The fixture supplies the ground, the boxes and the stepping;
 * one step is 0.02 s. Most scenes set several bodies side by side, far enough apart not to touch,
 * and keep them in a vector in the order of the case table, so that index i finds both the body
 * and its expected value. The last test calls the material combine function directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;

class World : public PhysicsFixture {};

// One body to drop. Half of size.y is the height at which its centre should rest, as the ground's
// top is at y = 0.
struct RestCase {
  const char* name;
  Vector3 size;
  float mass;
};

TEST_F(World, BodiesFallAndComeToRestOnTheGroundAtTheRightHeight) {
  AddGround();
  const RestCase cases[] = {
      {"cube", {1, 1, 1}, 1}, {"slab", {2, 0.4f, 3}, 50}, {"post", {0.5f, 2, 0.5f}, 5}};
  std::vector<Rigidbody*> bodies;
  float x = -10;
  for (const RestCase& c : cases) {
    bodies.push_back(&AddBox({x, 3, 0}, c.size, c.mass));
    x += 10;
  }
  RunSeconds(4);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_NEAR(bodies[i]->GetTransform().GetPosition().y, cases[i].size.y * 0.5f, 0.02f);
    EXPECT_NEAR(bodies[i]->GetVelocity().Magnitude(), 0.f, 0.05f);
    // A level drop must not tip or turn the body, not even the tall post.
    EXPECT_EQ(bodies[i]->GetTransform().GetRotation(), Quaternion::Identity());
  }
}

TEST_F(World, TransformWritesTeleportBodiesAndKeepTheirVelocity) {
  Rigidbody& body = AddBox({0, 10, 0});
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  // The body has already been simulated once, so the write below has to win over a position the
  // physics produced itself.
  Step();
  body.GetTransform().SetPosition({5, 20, 0});
  Step();
  // The step after the teleport still moves the body by its kept velocity: 5 + 1 m/s × 0.02 s =
  // 5.02. Without gravity the height stays as written.
  EXPECT_NEAR(body.GetTransform().GetPosition().x, 5.02f, 1e-3f);
  EXPECT_NEAR(body.GetTransform().GetPosition().y, 20.f, 1e-3f);
  EXPECT_NEAR(body.GetVelocity().x, 1.f, 1e-3f);
}

TEST_F(World, ForceModesScaleWithMassOrNot) {
  struct Case {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after one step of 0.02 s with an argument of 10
  };
  // Force gives 10 / 2 kg × 0.02 s = 0.1, Acceleration leaves out the mass (0.2), Impulse leaves
  // out the time (5), and VelocityChange leaves out both (10).
  const Case cases[] = {{ForceMode::Force, 2, 0.1f},
                        {ForceMode::Acceleration, 2, 0.2f},
                        {ForceMode::Impulse, 2, 5.f},
                        {ForceMode::VelocityChange, 2, 10.f}};
  std::vector<Rigidbody*> bodies;
  float x = 0;
  for (const Case& c : cases) {
    Rigidbody& body = AddBox({x, 50, 0}, Vector3::One(), c.mass);
    body.SetUseGravity(false);
    bodies.push_back(&body);
    x += 5;
  }
  for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->AddForce({10, 0, 0}, cases[i].mode);
  Step();
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    EXPECT_NEAR(bodies[i]->GetVelocity().x, cases[i].expectedSpeed, 1e-4f) << i;
  }
}

TEST_F(World, ForceAtAnOffsetTurnsTheBodyAndPointVelocityIncludesTheTurn) {
  Rigidbody& body = AddBox({0, 50, 0});
  body.SetUseGravity(false);
  body.SetAngularDrag(0);
  // The push acts 1 m to the +x side of the body's centre, so it both moves and turns the body.
  body.AddForceAtPosition({0, 0, 10}, {1, 50, 0}, ForceMode::Impulse);
  Step();
  // A push in +z on the +x side turns the body about -y (seen from above, clockwise in a
  // left-handed world means +y here: z toward x).
  EXPECT_LT(body.GetAngularVelocity().y, -1.f);
  // The turn about -y carries a point on the +x side toward +z, which adds to the body's own speed
  // there.
  const Vector3 edge = body.GetWorldCenterOfMass() + Vector3{1, 0, 0};
  EXPECT_GT(body.GetPointVelocity(edge).z, body.GetVelocity().z);
}

TEST_F(World, CentreOfMassFollowsTheCollidersUntilItIsSet) {
  GameObject* object = GameObject::Create("Dumbbell", Vector3{0, 50, 0}, Quaternion::Identity());
  GameObject* heavy = GameObject::Create("Heavy", &object->GetTransform());
  heavy->GetTransform().SetLocalPosition({2, 0, 0});
  heavy->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  object->AddComponent<BoxCollider>();
  auto* body = object->AddComponent<Rigidbody>();
  // Volumes 8 and 1: the centre sits 8/9 of the way toward the big box.
  EXPECT_NEAR(body->GetCenterOfMass().x, 16.f / 9.f, 1e-4f);
  // Given in the body's own frame. From here the set value replaces the one worked out from the
  // colliders, so the world centre is 50 - 0.5 = 49.5 while the object itself stays at 50.
  body->SetCenterOfMass({0, -0.5f, 0});
  EXPECT_NEAR(body->GetWorldCenterOfMass().y, 49.5f, 1e-4f);
  EXPECT_NEAR(body->GetTransform().GetPosition().y, 50.f, 1e-4f);
}

TEST_F(World, DisabledOrInactiveCollidersLeaveTheWorld) {
  // Two slabs, one for each way of leaving the world: a disabled component and an inactive object.
  // At y = -0.5 their tops lie at 0, just under the boxes.
  BoxCollider& switchedOff = AddGround({10, 1, 10});
  switchedOff.GetTransform().SetPosition({-20, -0.5f, 0});
  BoxCollider& deactivated = AddGround({10, 1, 10});
  deactivated.GetTransform().SetPosition({20, -0.5f, 0});
  Rigidbody& onSwitchedOff = AddBox({-20, 0.5f, 0});
  Rigidbody& onDeactivated = AddBox({20, 0.5f, 0});
  // Lets both boxes rest on their slabs first, so that the removal has to end a contact that
  // already exists.
  RunSeconds(0.5f);
  switchedOff.SetEnabled(false);
  deactivated.GetGameObject().SetActive(false);
  RunSeconds(0.5f);
  // Half a second of free fall is about 1.2 m, which takes a box from 0.5 to about -0.7. A box
  // still held up would stay at 0.5.
  EXPECT_LT(onSwitchedOff.GetTransform().GetPosition().y, -0.5f);
  EXPECT_LT(onDeactivated.GetTransform().GetPosition().y, -0.5f);
}

TEST_F(World, TheLayerMatrixAndExclusionsKeepCollidersApart) {
  struct Case {
    const char* name;
    bool ignoreLayers;
    bool exclude;
    bool fallsThrough;
  };
  const Case cases[] = {{"touching", false, false, false},
                        {"layers ignored", true, false, true},
                        {"ground excluded", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case, also when false: the layer matrix outlives the boxes, so the second
    // case would otherwise leak into the third. The last case leaves the pair colliding again.
    Physics::IgnoreLayerCollision(0, 9, c.ignoreLayers);
    Rigidbody& box = AddBox({0, 0.5f, 0});
    box.GetGameObject().SetLayer(9);
    // This asks for the same separation from one collider alone, leaving the layer matrix
    // untouched.
    box.GetGameObject().GetComponent<Collider>()->SetExcludeLayers(c.exclude ? LayerMask::Of(0)
                                                                             : 0u);
    BoxCollider& ground = AddGround({4, 1, 4});
    RunSeconds(0.5f);
    EXPECT_EQ(box.GetTransform().GetPosition().y < -0.5f, c.fallsThrough);
    // Both objects go at once, as the next case builds its own in the same place.
    Object::DestroyImmediate(&box.GetGameObject());
    Object::DestroyImmediate(&ground.GetGameObject());
  }
}

struct CombineCase {
  PhysicsMaterialCombine mode;
  float expected;  // for 0.3 against 0.6
};

// The rebound of a ball dropped on the ground, as a share of its speed on impact: the bounce the
// two materials make together.
TEST_F(World, TheCombineModeOfEitherMaterialDecidesTheBounce) {
  // Average is (0.3 + 0.6) / 2 = 0.45 and Multiply is 0.3 × 0.6 = 0.18; the other two pick one of
  // the values.
  const CombineCase cases[] = {{PhysicsMaterialCombine::Average, 0.45f},
                               {PhysicsMaterialCombine::Minimum, 0.3f},
                               {PhysicsMaterialCombine::Multiply, 0.18f},
                               {PhysicsMaterialCombine::Maximum, 0.6f}};
  auto groundMaterial = PhysicsMaterial::Create("ground");
  groundMaterial->bounciness = 0.6f;
  AddGround().SetSharedMaterial(groundMaterial);
  std::vector<Rigidbody*> balls;
  float x = -15;
  for (const CombineCase& c : cases) {
    auto material = PhysicsMaterial::Create("ball");
    material->bounciness = 0.3f;
    material->bounceCombine = c.mode;  // the ground asks for Average, which every mode overrides
    GameObject* ball = GameObject::Create("Ball", Vector3{x, 2, 0}, Quaternion::Identity());
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetSharedMaterial(material);
    balls.push_back(ball->AddComponent<Rigidbody>());
    x += 10;
  }
  std::vector<float> impact(balls.size(), 0.f);
  std::vector<float> rebound(balls.size(), 0.f);
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    for (std::size_t i = 0; i < balls.size(); ++i) {
      const float up = balls[i]->GetVelocity().y;
      // The impact speed is the fastest fall before the first upward movement. It then stays
      // fixed, so later falls cannot change it.
      if (rebound[i] == 0.f) impact[i] = std::max(impact[i], -up);
      // The maximum keeps the first bounce, since the later ones are lower.
      if (up > 0.f) rebound[i] = std::max(rebound[i], up);
    }
  }
  for (std::size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(static_cast<int>(cases[i].mode));
    // A fall of 1.5 m reaches about 5.4 m/s. This proves that the ball really dropped before its
    // speed is used as a divisor.
    ASSERT_GT(impact[i], 4.f);
    EXPECT_NEAR(rebound[i] / impact[i], cases[i].expected, 0.05f);
  }
}

// How far a box pushed along the ground slides: v^2 / (2 mu g) for the friction the two
// materials make together.
TEST_F(World, TheCombineModeOfEitherMaterialDecidesTheFriction) {
  struct FrictionCase {
    PhysicsMaterialCombine mode;
    float friction;  // for 0.2 against 0.8
  };
  const FrictionCase cases[] = {{PhysicsMaterialCombine::Average, 0.5f},
                                {PhysicsMaterialCombine::Minimum, 0.2f},
                                {PhysicsMaterialCombine::Multiply, 0.16f},
                                {PhysicsMaterialCombine::Maximum, 0.8f}};
  auto groundMaterial = PhysicsMaterial::Create("ground");
  // Static and dynamic friction are set alike, here and on the boxes, so one number describes each
  // contact.
  groundMaterial->dynamicFriction = groundMaterial->staticFriction = 0.8f;
  AddGround().SetSharedMaterial(groundMaterial);
  constexpr float kSpeed = 4.f;
  std::vector<Rigidbody*> boxes;
  float z = -15;
  for (const FrictionCase& c : cases) {
    auto material = PhysicsMaterial::Create("box");
    material->dynamicFriction = material->staticFriction = 0.2f;
    material->frictionCombine = c.mode;
    Rigidbody& box = AddBox({0, 0.5f, z});
    box.GetGameObject().GetComponent<BoxCollider>()->SetSharedMaterial(material);
    boxes.push_back(&box);
    z += 10;
  }
  RunSeconds(0.5f);  // settled on the ground
  for (Rigidbody* box : boxes) box->SetVelocity({kSpeed, 0, 0});
  // Long enough for the most slippery pair to stop: 4 / (0.16 × 9.81) is about 2.5 s.
  RunSeconds(4);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(static_cast<int>(cases[i].mode));
    // The boxes start at x = 0, so x is the distance slid: about 1.6, 4.1, 5.1 and 1.0 m in case
    // order. The tolerance is a fifth of each.
    const float expected = kSpeed * kSpeed / (2.f * cases[i].friction * 9.81f);
    EXPECT_NEAR(boxes[i]->GetTransform().GetPosition().x, expected, 0.2f * expected);
  }
}

// The calls establish the order Average, Minimum, Multiply, Maximum: each mode beats the one
// before it, whichever values come with them. Average therefore applies only when both materials
// ask for it.
TEST(PhysicsMaterialTest, TheLaterModeOfTheTwoWins) {
  using enum PhysicsMaterialCombine;
  EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, Average, 0.8f, Average), 0.5f);
  EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, Minimum, 0.8f, Average), 0.2f);
  EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, Minimum, 0.8f, Multiply), 0.16f);
  EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, Maximum, 0.8f, Multiply), 0.8f);
}

}  // namespace
}  // namespace vex
