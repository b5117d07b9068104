/*
 * Checks small scene helpers against a runtime whose simulated clock moves 0.02 s per step, so
 * each wait is a fixed number of frames. A test builds its objects, attaches the component under
 * test, steps the runtime and then reads the component or looks objects up by name. The names
 * matter, because a lookup that returns null is how removal is shown.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/camera/cinematic_camera.hpp"
#include "game/vehicle_setup/helpers/cinematic_fov.hpp"
#include "game/vehicle_setup/helpers/effect_lifetime.hpp"
#include "game/vehicle_setup/helpers/joint_movers.hpp"
#include "game/vehicle_setup/helpers/scene_markers.hpp"

namespace vex {
namespace {

class SceneHelpers : public ::testing::Test {
 protected:
  void Run(float seconds) {
    // At 50 frames a second, 0.8 s gives 40 steps; adding 0.5 before the cast rounds to the
    // nearest frame, so a product just under 40 would not lose one.
    for (int frame = 0; frame < static_cast<int>(seconds * 50.f + 0.5f); ++frame) runtime_.Step();
  }
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}};
};

TEST_F(SceneHelpers, AnEffectWaitsForItsStopUnlessItRunsOutAndIsRemovedASecondLater) {
  GameObject* manual = GameObject::Create("Manual Effect");
  GameObject* sparks = GameObject::Create("Sparks", &manual->GetTransform());
  ParticleSystem* particles = sparks->AddComponent<ParticleSystem>();
  particles->Play();
  auto* held = manual->AddComponent<EffectLifetime>();
  held->effects = {sparks};
  GameObject* timed = GameObject::Create("Timed Effect");
  auto* expiring = timed->AddComponent<EffectLifetime>();
  expiring->manualStop = false;
  expiring->lifetime = 1.f;
  GameObject::Create("Debris")->AddComponent<TimedDestroy>()->delay = 0.5f;

  Run(0.8f);
  EXPECT_EQ(GameObject::Find("Debris"), nullptr);
  EXPECT_TRUE(expiring->alive);
  // This reaches 1.2 s, past the lifetime of 1 s. The object outlives its effect, so its absence
  // is checked only at 2.4 s.
  Run(0.4f);
  EXPECT_FALSE(expiring->alive);
  Run(1.2f);
  EXPECT_EQ(GameObject::Find("Timed Effect"), nullptr);
  ASSERT_NE(GameObject::Find("Manual Effect"), nullptr) << "waits for its stop";
  EXPECT_TRUE(held->alive);
  // Nothing cleared manualStop here, so the effect has outlasted 2.4 s and ends only by this call.
  held->Stop();
  EXPECT_FALSE(particles->IsEmitting());
  Run(1.2f);
  EXPECT_EQ(GameObject::Find("Manual Effect"), nullptr);
}

TEST_F(SceneHelpers, ALiftWithoutAJointStillPushesItsOwnBody) {
  GameObject* platform = GameObject::Create("Platform");
  auto* body = platform->AddComponent<Rigidbody>();
  // Without gravity, the upward speed measured later can only come from the lift.
  body->SetUseGravity(false);
  auto* lift = platform->AddComponent<TORV_JointLift>();
  lift->amplitude = 4.f;
  lift->Reset();
  ASSERT_NE(lift->pivot.Get(), nullptr);
  Run(1.f);
  EXPECT_GT(body->GetVelocity().y, 0.5f);
  EXPECT_NE(GameObject::Find("Anchor_Platform"), nullptr);
  EXPECT_TRUE(lift->IsEnabled());
}

TEST_F(SceneHelpers, TheConstraintHolderHandsItsChildrenOnWhereTheyStand) {
  GameObject* parent = GameObject::Create("Trailer");
  GameObject* holder = GameObject::Create("Holder", &parent->GetTransform());
  holder->GetTransform().SetLocalPosition({0.f, 2.f, 0.f});
  GameObject* load = GameObject::Create("Load", &holder->GetTransform());
  load->GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
  auto* helper = holder->AddComponent<TORV_ParentConstraintHelper>();
  EXPECT_EQ(&helper->GetConstraint(), &helper->GetConstraint());
  helper->ReleaseChildren();
  EXPECT_EQ(load->GetTransform().GetParent(), &parent->GetTransform());
  // The holder's (0, 2, 0) plus the load's offset (1, 0, 0) gives (1, 2, 0): the change of parent
  // must keep the world position.
  EXPECT_EQ(load->GetTransform().GetPosition(), (Vector3{1.f, 2.f, 0.f}));
  runtime_.Step();
  EXPECT_EQ(GameObject::Find("Holder"), nullptr);
}

TEST_F(SceneHelpers, TheFovFeederHoldsTheCinematicCameraAtItsAngle) {
  GameObject* rig = GameObject::Create("Cinematic Rig");
  auto* camera = rig->AddComponent<TORV_CinematicCamera>();
  GameObject* shot = GameObject::Create("Shot", &rig->GetTransform());
  // The feeder sits on a child of the camera's object and is given no reference to it.
  shot->AddComponent<TORV_CinematicFov>();
  runtime_.Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.f);
}

}  // namespace
}  // namespace vex
