/*
 * Checks when a scene switch takes effect: at the end of the frame for LoadScene, at once for
 * LoadSceneNow, and for LoadSceneAsync only once activation is allowed. The fixture registers
 * three scenes whose builders create one named object each and loads scene 0; the tests tell
 * scenes apart by GameObject::Find or by the active scene's name.
 */
#include "engine/scene/scene_manager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register(0, "Launch", [](Scene&) { GameObject::Create("splash"); });
    SceneManager::Register(1, "Menu", [](Scene&) { GameObject::Create("menu"); });
    SceneManager::Register(2, "E0", [](Scene&) { GameObject::Create("road"); });
    SceneManager::LoadSceneNow(0);
  }
  // Built with the fixture, before SetUp runs, so the engine exists when the first scene loads.
  Runtime runtime;
};

TEST_F(Scenes, SynchronousLoadTakesEffectAtTheEndOfTheFrame) {
  SceneManager::LoadScene("Menu");
  EXPECT_EQ(Scene::Active().GetName(), "Launch")
      << "code after the call still runs in the old scene";
  runtime.Step();
  EXPECT_EQ(Scene::Active().GetName(), "Menu");
  EXPECT_EQ(Scene::Active().GetBuildIndex(), 1);
  EXPECT_NE(GameObject::Find("menu"), nullptr);
  EXPECT_EQ(GameObject::Find("splash"), nullptr);
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

// Each scene has its own lighting: a night road's fog and dark ambient light do not follow the
// player into the menu.
TEST_F(Scenes, EachSceneStartsFromTheDefaultLighting) {
  const Color ambient = RenderSettings::AmbientSkyColor();
  RenderSettings::SetFog(true);
  RenderSettings::SetAmbientSkyColor({0.05f, 0.05f, 0.1f, 1});
  SceneManager::LoadSceneNow(1);
  EXPECT_FALSE(RenderSettings::Fog());
  EXPECT_EQ(RenderSettings::AmbientSkyColor(), ambient);
  EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

TEST_F(Scenes, AsyncProgressHoldsAtNineTenthsUntilActivation) {
  auto load = SceneManager::LoadSceneAsync(2);
  ASSERT_NE(load, nullptr);
  load->SetAllowSceneActivation(false);
  std::vector<float> seen;
  // Six frames are enough to finish loading; with activation held back, progress stays at 0.9 and
  // Launch remains active.
  for (int i = 0; i < 6; ++i) {
    runtime.Step();
    seen.push_back(load->Progress());
  }
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(Scene::Active().GetName(), "Launch");
  // The pending operation itself comes back, and it still leads to E0 below.
  EXPECT_EQ(SceneManager::LoadSceneAsync(1), load)
      << "a second request while one is pending is ignored";

  load->SetAllowSceneActivation(true);
  runtime.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.f);
  EXPECT_EQ(Scene::Active().GetName(), "E0");
}

TEST_F(Scenes, OldObjectsAreGoneBeforeTheNewSceneIsBuilt) {
  // Starts true, so a builder that never runs fails the test as well.
  bool splashSeenWhileBuilding = true;
  // Registering index 1 again replaces the Menu builder from SetUp; this one looks for the old
  // object while the new scene is being built.
  SceneManager::Register(
      1, "Menu", [&](Scene&) { splashSeenWhileBuilding = GameObject::Find("splash") != nullptr; });
  SceneManager::LoadScene(1);
  runtime.Step();
  EXPECT_FALSE(splashSeenWhileBuilding);
}

}  // namespace
}  // namespace vex
