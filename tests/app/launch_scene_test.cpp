/*
 * Loads the launch scene under different saves, networks and service replies, then steps the
 * runtime by hand and counts the frames until the menu scene is active. Configuration comes first:
 * a test writes its JSON files or overrides the network, then calls Launch, then FramesToMenu. At
 * 60 frames to the second, the frame counts stand for waiting times, so limits on them check how
 * long the player is held at the launch screen. The hub, the stores and the overlays are reached
 * through statics, so the checks need no handle from the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/consent.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/consent_requester.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/frame_rate_overlay.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

using Hub = AdAndAnalyticsManager;

// The real launch scene on the service stand-ins; tests write the stand-ins' files first.
class LaunchSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::SetPersistentDataPath(dataDir.Path());
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    RegisterGameContent();
  }

  // The assertion is fatal only to this helper: after a failed write the calling test is marked
  // failed but still runs on.
  void Write(const char* file, const std::string& json) {
    ASSERT_TRUE(DataFiles::WriteAllText(file, json));
  }

  void Launch() {
    // The reload comes before the scene loads, so an ad_server.json has to be written before
    // Launch is called.
    LocalAdServer::Instance().Reload();
    SceneManager::LoadSceneNow(scene_index::kLaunch);
  }

  // Frames until the menu scene is active (-1 when it never came).
  int FramesToMenu(int maxFrames) {
    // Counting starts at 1, so a positive result means the menu came, and tests check for that
    // before they compare the count with a limit.
    for (int frame = 1; frame <= maxFrames; ++frame) {
      runtime.Step();
      if (Scene::Active().GetBuildIndex() == scene_index::kMenu) return frame;
    }
    return -1;
  }

  // Declared before the runtime and so destroyed after it: the directory outlives the runtime that
  // runs on it.
  testing::TempDir dataDir;
  Runtime runtime{Runtime::Settings{true, 1.f / 60.f}};
};

TEST_F(LaunchSceneTest, OutsideTheConsentRegionTheMenuComesWithTheSplashAd) {
  Write("remote_config.json", R"({"Home2Garage": "1_4"})");
  Launch();
  const int frames = FramesToMenu(600);
  ASSERT_GT(frames, 0);
  EXPECT_TRUE(Hub::RemoteConfigReady);
  // The 4 is the number after the underscore in the "1_4" written above.
  EXPECT_EQ(AdSettings::Current().Rule(AdTransition::Home2Garage).every, 4);
  EXPECT_TRUE(Hub::SplashInterstitialDone);
  EXPECT_TRUE(AdOverlay::IsShowing()) << "the splash ad is on screen over the menu";
  ASSERT_NE(Hub::Instance, nullptr) << "the hub survives the scene change";
}

TEST_F(LaunchSceneTest, InTheConsentRegionTheMenuWaitsForTheFormsAnswer) {
  Write("consent.json", R"({"region": "eea", "formAnswer": "wait"})");
  Launch();
  // The whole 600 frames, ten seconds, must pass without the menu; the count after the answer
  // starts afresh.
  EXPECT_EQ(FramesToMenu(600), -1);
  EXPECT_TRUE(ConsentRequester::ConsentFormShowing);
  EXPECT_TRUE(ConsentForm::IsShowing());
  ConsentForm::Answer(true);
  EXPECT_GT(FramesToMenu(600), 0);
  EXPECT_FALSE(ConsentRequester::ConsentFormShowing);
}

TEST_F(LaunchSceneTest, NoFillLetsTheMenuComeAtOnce) {
  Write("ad_server.json", R"({"mode": "no_fill"})");
  Launch();
  const int frames = FramesToMenu(600);
  ASSERT_GT(frames, 0);
  EXPECT_LT(frames, 4 * 60) << "no wait for a splash ad that cannot come";
  EXPECT_FALSE(AdOverlay::IsShowing());
}

TEST_F(LaunchSceneTest, ASlowAdIsGivenUpAfterTheAdWaitTime) {
  Write("ad_server.json", R"({"mode": "slow", "slowLatencySeconds": 40})");
  Write("remote_config.json", R"({"ad_wait_seconds": 5})");
  Launch();
  // The ad would take 40 seconds, or 2400 frames. The cap of 1200 makes a launch that waits for it
  // return -1, while giving up after 5 seconds lands between 300 and 540.
  const int frames = FramesToMenu(60 * 20);
  ASSERT_GT(frames, 0);
  EXPECT_GE(frames, 5 * 60);
  EXPECT_LT(frames, 9 * 60);
}

TEST_F(LaunchSceneTest, OfflineTheMenuComesWithTheInAppValues) {
  Reachability::SetOverride(NetworkReachability::NotReachable);
  Launch();
  ASSERT_GT(FramesToMenu(600), 0);
  EXPECT_TRUE(Hub::RemoteConfigReady);
  EXPECT_FALSE(AdOverlay::IsShowing());
}

TEST_F(LaunchSceneTest, ALaunchKeepsSavedProgress) {
  KeyValueStore::Instance().SetInt("player.saved", 7);
  Launch();
  ASSERT_GT(FramesToMenu(600), 0);
  EXPECT_EQ(KeyValueStore::Instance().GetInt("player.saved"), 7);
}

TEST_F(LaunchSceneTest, TheFrameRateWindowComesWhenTheSettingAsksAndStaysForTheMenu) {
  Launch();
  EXPECT_EQ(FindObjectOfType<FrameRateOverlay>(), nullptr);
  PlayerProgress::Instance().SetShowFPS(true);
  Launch();
  ASSERT_NE(FindObjectOfType<FrameRateOverlay>(), nullptr);
  ASSERT_GT(FramesToMenu(60 * 40), 0);
  // Exactly one: the window is neither lost nor doubled by the change to the menu.
  EXPECT_EQ(FindObjectsOfType<FrameRateOverlay>().size(), 1u);
  EXPECT_FALSE(Log::IsSilenced()) << "a debug build keeps its log";
}

}  // namespace
}  // namespace vex
