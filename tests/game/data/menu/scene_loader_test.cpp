/*
 * Checks which scene SceneLoader picks for the current selection and how a load proceeds over
 * several frames. Tests put mode, environment and time of day into LevelCatalog and
 * PlayerProgress, request a load, then step the Runtime until the expected scene is active. The
 * loader keeps its instance, pending load, activation hold and return flag in static members, so
 * they are shared by every loader and outlast a single request.
 */
#include "game/data/menu/scene_loader.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/catalog/environment_names.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class SceneLoaderTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Registration order fixes the build indices: 0 is the menu, 1 to 3 the environments by day
    // and 4 to 6 their night scenes.
    int index = 0;
    SceneManager::Register(index++, Texts::Get(DataTexts::kMenuScene), [](Scene&) {});
    for (const auto key :
         {DataTexts::kEnvironment0, DataTexts::kEnvironment1, DataTexts::kEnvironment2,
          DataTexts::kNightScene0, DataTexts::kNightScene1, DataTexts::kNightScene2}) {
      SceneManager::Register(index++, Texts::Get(key), [](Scene&) {});
    }
    SceneManager::LoadSceneNow(0);
  }

  SceneLoader& Loader() { return SceneLoader::GetOrCreate(); }
  // Compares scene names rather than indices, and gives up after a bounded wait so that a load
  // that does not finish fails the test.
  bool LoadedScene(std::string_view key) {
    return runtime.RunUntil([&] { return Scene::Active().GetName() == Texts::Get(key); }, 30);
  }

  Runtime runtime;
};

TEST_F(SceneLoaderTest, CareerRunAtMidnightLoadsTheLevelsNightScene) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  catalog.SetCurrentMode(GameMode::CarrierMode);
  PlayerProgress::Instance().SetCareerLevel("CL81");
  PlayerProgress::Instance().SetSelectedCareerLevel("CL81");
  catalog.SetCurrentTimeOfDay(TimeOfDay::Midnight);
  // Deliberately differs from the environment of level 81. Ending in environment 0 proves that a
  // career run takes its environment, lane layout and density from the level, not from the earlier
  // choice.
  catalog.SetCurrentEnvironment(EnvironmentNames::Name(2));
  Loader().LoadSelection(nullptr);
  // Density and lane layout are already in place when LoadSelection returns, before any frame has
  // run.
  EXPECT_EQ(PlayerProgress::Instance().GetTrafficDensity(), 9.f);
  EXPECT_EQ(catalog.careerEnvironment, EnvironmentNames::Name(0));
  EXPECT_EQ(catalog.CurrentLaneLayout(), LaneLayout::SingleLine);
  EXPECT_TRUE(LoadedScene(DataTexts::kNightScene0));
  EXPECT_TRUE(SceneLoader::pendingLoad->IsDone());
}

TEST_F(SceneLoaderTest, TimedRunLoadsTheStoredEnvironmentByDay) {
  LevelCatalog& catalog = LevelCatalog::Instance();
  catalog.SetCurrentMode(GameMode::TimedMode);
  catalog.SetCurrentEnvironment(EnvironmentNames::Name(2));
  // Evening still counts as day here, so the plain environment scene is loaded and not its night
  // version.
  catalog.SetCurrentTimeOfDay(TimeOfDay::Evening);
  Loader().LoadSelection(nullptr);
  EXPECT_TRUE(LoadedScene(DataTexts::kEnvironment2));
  EXPECT_EQ(PlayerProgress::Instance().GetTrafficDensity(), 15.f);
}

TEST_F(SceneLoaderTest, ScenesOfEnvironments) {
  const std::string& e1 = EnvironmentNames::Name(1);
  EXPECT_EQ(EnvironmentNames::SceneFor(e1, false), e1);
  EXPECT_EQ(EnvironmentNames::SceneFor(e1, true), Texts::Get(DataTexts::kNightScene1));
  // An unknown name passes through unchanged by day, but at night it falls back to environment 1,
  // whose day name is used as the scene.
  EXPECT_EQ(EnvironmentNames::SceneFor("Moon", false), "Moon");
  EXPECT_EQ(EnvironmentNames::SceneFor("Moon", true), e1);
}

TEST_F(SceneLoaderTest, HeldLoadReportsFullProgressUntilReleased) {
  LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
  // Must be set before the request: the load then runs to the end but the menu stays active until
  // the hold is released.
  SceneLoader::HoldSceneActivation = true;
  std::vector<float> progress;
  Loader().LoadSelection([&](float p) { progress.push_back(p); });
  runtime.RunFrames(20);
  EXPECT_EQ(Scene::Active().GetBuildIndex(), 0);
  ASSERT_GE(progress.size(), 10u);
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  // Two full reports in a row show that the callback goes on being called while the load waits.
  EXPECT_FLOAT_EQ(progress[progress.size() - 2], 1.f);

  // A second request while the first waits changes nothing and loads nothing else.
  LevelCatalog::Instance().SetCurrentMode(GameMode::CarrierMode);
  PlayerProgress::Instance().SetSelectedCareerLevel("CL2");
  Loader().LoadSelection(nullptr);
  EXPECT_EQ(WarningsContaining("load ignored"), 1);
  // Still 15, so the refused request did not even apply the density of its level.
  EXPECT_EQ(PlayerProgress::Instance().GetTrafficDensity(), 15.f);

  SceneLoader::ReleaseActivationHold();
  EXPECT_TRUE(LoadedScene(DataTexts::kEnvironment0));
  EXPECT_FALSE(SceneLoader::HoldSceneActivation);
  // pendingLoad keeps pointing at a finished load, as other tests read IsDone() from it;
  // IsLoadPending() is what tells whether one is still under way.
  EXPECT_FALSE(SceneLoader::IsLoadPending());
}

TEST_F(SceneLoaderTest, MenuLoadCarriesTheReturnFlag) {
  Loader().LoadMenu(nullptr, true);
  // Set by the request itself, before a frame runs, so the flag is ready when the menu opens.
  EXPECT_TRUE(SceneLoader::menuReturnFlag);
  runtime.RunFrames(10);
  EXPECT_TRUE(SceneLoader::pendingLoad->IsDone());
}

TEST_F(SceneLoaderTest, OneLoaderSurvivesSceneLoads) {
  SceneLoader& first = Loader();
  GameObject::Create("copy")->AddComponent<SceneLoader>();
  runtime.Step();
  // The whole extra object disappears, not just its component, and the first loader remains the
  // instance.
  EXPECT_EQ(GameObject::Find("copy"), nullptr);
  EXPECT_EQ(SceneLoader::instance, &first);
  first.LoadMenu(nullptr, false);
  runtime.RunFrames(10);
  EXPECT_EQ(SceneLoader::instance, &first);
  EXPECT_EQ(&Loader(), &first);
}

}  // namespace
}  // namespace vex
