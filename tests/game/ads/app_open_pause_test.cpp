// The app-open ad on a return to the game, in the game's real scenes: it pauses a race that is
// going on, and nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/scripted_driver.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/ad_server_settings.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/time/time.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

using AdManagers::AdNetworkManager;

class AppOpenPauseTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterGameContent();
    LevelCatalog::Instance();
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    AdServerSettings ads;
    ads.loadLatencySeconds = 0.1f;
    ads.initLatencySeconds = 0.1f;
    ads.adSeconds = 1.f;
    LocalAdServer::Instance().SetSettings(ads);
    // The hub lives across scenes, as the launch scene leaves it.
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<AdAndAnalyticsManager>();
    services->AddComponent<AdNetworkManager>();
    for (int frame = 0; frame < 3000; ++frame) {
      if (AdAndAnalyticsManager::RemoteConfigReady && AdNetworkManager::_isInitialized) break;
      runtime.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(AdAndAnalyticsManager::RemoteConfigReady);
  }

  CoreManager& RacingRun() {
    RunRandom::Seed(7);
    Random::Seed(7);
    LevelCatalog::Instance().SetCurrentMode(GameMode::TimedMode);
    Time::SetTimeScale(1.f);
    PlayerProgress::Instance().SetSelectedCareerLevel("CL1");
    EXPECT_TRUE(SceneManager::LoadSceneNow(scene_index::kFirstDriving));
    GameObject::Create("Driver")->AddComponent<ScriptedDriver>();
    CoreManager* run = CoreManager::Find();
    EXPECT_NE(run, nullptr);
    EXPECT_TRUE(runtime.RunUntil([run] { return run->IsRacing(); }, 600));
    return *run;
  }

  // The player leaves the game and comes back; answers whether an app-open ad came up.
  bool LeaveAndReturn() {
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    return runtime.RunUntil([] { return AdOverlay::IsShowing(); }, 120) &&
           AdOverlay::Current()->format == "AppOpen";
  }

  Runtime runtime;
};

TEST_F(AppOpenPauseTest, AReturnDuringARacePausesTheRunBeforeTheAd) {
  CoreManager& run = RacingRun();
  ASSERT_TRUE(LeaveAndReturn());
  EXPECT_EQ(run.State(), RunState::Paused);
}

TEST_F(AppOpenPauseTest, AReturnAfterTheRunHasEndedLeavesItsEndAlone) {
  CoreManager& run = RacingRun();
  run.EndRun();
  ASSERT_TRUE(run.HasRunEnded());
  const RunState ended = run.State();
  ASSERT_TRUE(LeaveAndReturn());
  EXPECT_EQ(run.State(), ended);
}

// Scenes without a race: the ad comes, and no run manager is made to pause.
TEST_F(AppOpenPauseTest, InTheMenuAndTheDisplaySceneTheAdComesWithoutARunManager) {
  for (int scene : {scene_index::kMenu, scene_index::kDisplay}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
    runtime.RunFrames(2);
    ASSERT_TRUE(LeaveAndReturn());
    EXPECT_EQ(CoreManager::Find(), nullptr);
    AdOverlay::PressClose();
    runtime.RunSeconds(1.5f);  // the app-open switch comes back a second after the close
  }
}

}  // namespace
}  // namespace vex
