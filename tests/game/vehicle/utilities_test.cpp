/*
 * Tests the small helpers around the vehicle: child search, model bounds, creation of audio
 * sources and the messages shown for input commands. The first three need no running car and work
 * on bare game objects, so they are plain tests without a fixture. The last one needs settings and
 * a scripted car and therefore uses the runtime fixture.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "game/vehicle/core/audio_source_factory.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;
using testing::VehicleTest;

// A wheel mesh of radius 0.35 and width 0.25 placed away from the origin, so a centre that ignored
// the position would be noticed.
GameObject& WheelModel(const Quaternion& rotation) {
  GameObject* model = GameObject::Create("Model", Vector3{1, 2, 3}, rotation);
  model->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Wheel(0.35f, 0.25f));
  model->AddComponent<MeshRenderer>();
  return *model;
}

TEST(PackageUtilities, ChildSearchLooksOneLevelDown) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", &root->GetTransform());
  GameObject::Create("Grandchild", &child->GetTransform())->AddComponent<MeshRenderer>();
  // The only renderer so far sits two levels down and must not be found. Once a direct child has
  // one, that one is returned.
  EXPECT_EQ(TORV_ComponentSearch::FindInDirectChildren<MeshRenderer>(root->GetTransform()),
            nullptr);
  auto* direct = GameObject::Create("Second", &root->GetTransform())->AddComponent<MeshRenderer>();
  EXPECT_EQ(TORV_ComponentSearch::FindInDirectChildren<MeshRenderer>(root->GetTransform()), direct);
}

TEST(PackageUtilities, ExtentIsMeasuredUnrotatedAndParticlesDoNotCount) {
  GameObject& upright = WheelModel(Quaternion::Identity());
  GameObject& turned = WheelModel(Quaternion::Euler(0, 90, 0));
  // The extent is half the largest side: the wheel is 0.7 across, which gives its radius, 0.35.
  const float extent = TORV_BoundsUtility::BoundsMaxExtent(upright.GetTransform());
  EXPECT_NEAR(extent, 0.35f, 1e-3f);
  EXPECT_NEAR(TORV_BoundsUtility::BoundsMaxExtent(turned.GetTransform()), extent, 1e-4f);
  // Measuring without the rotation must leave the model turned as it was.
  EXPECT_TRUE(turned.GetTransform().GetRotation() == Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(TORV_BoundsUtility::BoundsCenter(upright.GetTransform()) == (Vector3{1, 2, 3}));
  EXPECT_EQ(TORV_BoundsUtility::BiggestMeshFilter(upright.GetTransform()),
            upright.GetComponent<MeshFilter>());

  // With a particle renderer as its only renderer there is nothing to measure, and the centre
  // falls back to zero instead of the object's own position at 5, 5, 5.
  GameObject* smoke = GameObject::Create("Smoke", Vector3{5, 5, 5}, Quaternion::Identity());
  smoke->AddComponent<ParticleSystemRenderer>();
  EXPECT_TRUE(TORV_BoundsUtility::BoundsCenter(smoke->GetTransform()) == Vector3::Zero());
}

TEST(PackageUtilities, SoundsShareOneContainerAndZeroDistancesAreFlat) {
  GameObject* car = GameObject::Create("Car", Vector3{4, 0, 0}, Quaternion::Identity());
  // Distances of 5 and 50 make a fully spatial sound, 0 and 0 a flat one. No clip is passed in
  // either call.
  AudioSource* engine = TORV_AudioSourceFactory::CreateAudioSource(*car, "Engine", 5.f, 50.f, 1.f,
                                                                   nullptr, true, false, false);
  AudioSource* horn = TORV_AudioSourceFactory::CreateAudioSource(*car, "Horn", 0.f, 0.f, 1.f,
                                                                 nullptr, false, false, false);
  // The car gets a single child, the container, and both sources hang below it. The container adds
  // no offset, so the engine sound sits at the car's position.
  EXPECT_EQ(car->ChildCount(), 1u);
  EXPECT_EQ(engine->GetTransform().GetParent(), horn->GetTransform().GetParent());
  EXPECT_TRUE(engine->GetTransform().GetPosition() == (Vector3{4, 0, 0}));
  EXPECT_EQ(engine->SpatialBlend(), 1.f);
  EXPECT_EQ(horn->SpatialBlend(), 0.f);
}

class Informer : public VehicleTest {};

TEST_F(Informer, HandledCommandsAreNamedWhenTheDebuggerIsOn) {
  Settings().overrideBehavior = false;
  // Set before the car is built and the command sent, since the message depends on this switch.
  Settings().useInputDebugger = true;
  ScriptedCar rig = ScriptedCar::Build({.powertrain = true, .stability = true});
  // Declared before the subscription that writes into it, so it is destroyed after it.
  std::vector<std::string> shown;
  auto showing = TORV_Events::onTORVUIInformer.Subscribe(
      [&](const std::string& text) { shown.push_back(text); });
  TORV_InputManager::ToggleABS();
  // The command must really have been handled, not just announced: ABS starts switched on and is
  // off after one toggle.
  EXPECT_FALSE(rig.stability->ABS);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "ABS");
}

}  // namespace
}  // namespace vex
