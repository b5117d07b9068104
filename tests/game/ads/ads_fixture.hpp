#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/ad_server_settings.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_network_manager.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/content/game_parts.hpp"
#include "game/data/data_texts.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {

inline constexpr float kFrame = 1.f / 60.f;

// What the reward handlers did to the screens they reach.
struct RecordingTargets : RewardTargets {
  std::vector<std::string> calls;
  bool cashAnimation = true;
  void AddRaceNitroCharge() override { calls.push_back("nitro"); }
  void ReenableRaceNitro() override { calls.push_back("nitro button back"); }
  void ResumeRun() override { calls.push_back("resume"); }
  void AddMenuNitro(int charges, int card) override {
    calls.push_back("shop nitro " + std::to_string(charges) + " from " + std::to_string(card));
  }
  bool PlayCashReward(int amount) override {
    calls.push_back("cash " + std::to_string(amount));
    return cashAnimation;
  }
  void GrantEngineUpgrade() override { calls.push_back("engine"); }
  void GrantBrakeUpgrade() override { calls.push_back("brake"); }
  void GrantHandlingUpgrade() override { calls.push_back("handling"); }
};

// A headless game with the launch, menu and one race scene (empty), the hub and the ad network
// on the local stand-ins, and the network reachable.
class AdsFixture : public ::testing::Test {
 protected:
  static constexpr int kLaunch = 0;
  static constexpr int kMenu = 1;
  static constexpr int kRace = 2;

  void SetUp() override {
    RegisterGameParts();
    Application::SetPersistentDataPath(dataDir.Path());
    KeyValueStore::Instance().Open(dataDir.Path() / "prefs.sqlite3");
    sinkId_ = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    for (int index : {kLaunch, kMenu, kRace}) {
      SceneManager::Register(index, "Scene" + std::to_string(index), [](Scene&) {});
    }
    SceneManager::LoadSceneNow(kLaunch);
    AdServerSettings ads;
    ads.loadLatencySeconds = 0.1f;
    ads.initLatencySeconds = 0.1f;
    ads.adSeconds = 1.f;
    LocalAdServer::Instance().SetSettings(ads);
  }

  void TearDown() override {
    Log::RemoveSink(sinkId_);
    KeyValueStore::Instance().Close();
  }

  int WarningsContaining(std::string_view part) const {
    int count = 0;
    for (const auto& line : warnings) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  // The hub and the ad network as the launch scene makes them; the start-up runs in the next
  // frame.
  AdAndAnalyticsManager& MakeHub() {
    GameObject* services = GameObject::Create("Services");
    hub = services->AddComponent<AdAndAnalyticsManager>();
    network = services->AddComponent<AdManagers::AdNetworkManager>();
    return *hub;
  }

  // The hub with its remote values applied and the network started.
  AdAndAnalyticsManager& StartedHub() {
    MakeHub();
    // A fetch from a web server answers in real time: the frames leave it a moment.
    for (int frame = 0; frame < 3000; ++frame) {
      if (AdAndAnalyticsManager::RemoteConfigReady && AdManagers::AdNetworkManager::_isInitialized)
        break;
      runtime.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return *hub;
  }

  RewardedAdsManager& MakeRewards() {
    rewards = GameObject::Create("Rewards")->AddComponent<RewardedAdsManager>();
    rewards->targets = &targets;
    return *rewards;
  }

  void WriteRemoteValues(const std::string& json) {
    ASSERT_TRUE(DataFiles::WriteAllText("remote_config.json", json));
  }

  void GoTo(int buildIndex) { SceneManager::LoadSceneNow(buildIndex); }

  TempDir dataDir;
  Runtime runtime{Runtime::Settings{true, kFrame}};
  AdAndAnalyticsManager* hub = nullptr;
  AdManagers::AdNetworkManager* network = nullptr;
  RewardedAdsManager* rewards = nullptr;
  RecordingTargets targets;
  std::vector<std::string> warnings;

 private:
  int sinkId_ = 0;
};

}  // namespace vex::testing
