/*
 * Plays ad loads and shows against a local ad server on a simulated clock, so latencies and ad
 * lengths of many seconds pass by stepping frames. The fixture points storage at a temporary
 * folder and forces the network state; Configure swaps the server's settings, LoadRewarded hands
 * over a loaded ad, and Watch turns an ad's events into text. Answers arrive while the runtime
 * steps, so the load and show tests start an action, run some time and then check what was
 * recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/banner_view.hpp"
#include "engine/services/full_screen_ad.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/services/mobile_ads.hpp"
#include "engine/storage/data_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

constexpr float kFrame = 1.f / 60.f;

class AdNetworkTest : public ::testing::Test {
 protected:
  // Forcing a reachable network keeps loads independent of the machine the tests run on.
  void SetUp() override {
    Application::SetPersistentDataPath(dataDir.Path());
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Writes the server's settings file and makes the server read it.
  void Configure(const std::string& json) {
    // ASSERT_TRUE returns from this helper only: a failed write skips the reload, and the calling
    // test goes on with the old settings.
    ASSERT_TRUE(DataFiles::WriteAllText(AdServerSettings::kFileName, json));
    LocalAdServer::Instance().Reload();
  }

  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    RewardedAd::Load("rewarded-unit", {},
                     [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = ad; });
    // Gives up after 600 frames of 1/60 s, which is 10 s; the result is then null, so callers
    // check it before use.
    runtime.RunUntil([&] { return loaded != nullptr; }, 600);
    return loaded;
  }

  // Records every event of a full-screen ad in order.
  void Watch(FullScreenAd& ad) {
    // Handlers catch only what happens after they are added, so call this before Show. Watched ads
    // share one list, and entries of an earlier ad stay in it.
    ad.OnAdFullScreenContentOpened.Add([this] { events.push_back("opened"); });
    ad.OnAdImpressionRecorded.Add([this] { events.push_back("impression"); });
    ad.OnAdPaid.Add(
        [this](AdValue value) { events.push_back("paid " + std::to_string(value.valueMicros)); });
    ad.OnAdClicked.Add([this] { events.push_back("clicked"); });
    ad.OnAdFullScreenContentClosed.Add([this] { events.push_back("closed"); });
    ad.OnAdFullScreenContentFailed.Add(
        [this](AdError error) { events.push_back("failed " + std::to_string(error.code)); });
  }

  testing::TempDir dataDir;
  Runtime runtime{Runtime::Settings{true, kFrame}};
  std::vector<std::string> events;
};

TEST_F(AdNetworkTest, InitialisationReportsEveryAdapterAfterTheStartUpLatency) {
  std::optional<InitializationStatus> status;
  // Kept apart from status, because an answer without a status is a valid outcome.
  bool answered = false;
  MobileAds::Initialize([&](std::optional<InitializationStatus> given) {
    status = given;
    answered = true;
  });
  EXPECT_FALSE(answered);
  runtime.RunSeconds(0.3f);
  ASSERT_TRUE(answered);
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->adapters.empty());
  for (const auto& [name, adapter] : status->adapters)
    EXPECT_EQ(adapter.state, AdapterState::Ready) << name;
  EXPECT_TRUE(MobileAds::IsInitialized());
}

TEST_F(AdNetworkTest, InitialisationCanAnswerWithoutAStatus) {
  Configure(R"({"initWithoutStatus": true})");
  bool answered = false;
  // Starts filled, so the empty value checked below can only come from the callback.
  std::optional<InitializationStatus> status{InitializationStatus{}};
  MobileAds::Initialize([&](std::optional<InitializationStatus> given) {
    answered = true;
    status = given;
  });
  runtime.RunSeconds(0.3f);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(status.has_value());
  EXPECT_FALSE(MobileAds::IsInitialized());
}

TEST_F(AdNetworkTest, ARewardedAdLoadsAfterItsLatencyAndPaysOnlyWhenWatchedToTheEnd) {
  bool loaded = false;
  std::shared_ptr<RewardedAd> ad;
  RewardedAd::Load("rewarded-unit", {},
                   [&](std::shared_ptr<RewardedAd> given, std::optional<AdError> error) {
                     loaded = true;
                     ad = given;
                     EXPECT_FALSE(error.has_value());
                   });
  // 0.4 s stays under the default latency of 0.5 s, and the next 0.2 s bring the total to 0.6 s,
  // past it.
  runtime.RunSeconds(0.4f);
  EXPECT_FALSE(loaded) << "the default latency is half a second";
  runtime.RunSeconds(0.2f);
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(ad->CanShowAd());
  EXPECT_EQ(ad->AdUnitId(), "rewarded-unit");

  Watch(*ad);
  std::vector<Reward> rewards;
  ad->Show([&](Reward reward) {
    rewards.push_back(reward);
    events.push_back("reward");
  });
  // Show uses the ad up at once, before a frame has run.
  EXPECT_FALSE(ad->CanShowAd());
  ASSERT_TRUE(AdOverlay::IsShowing());
  EXPECT_STREQ(AdOverlay::Current()->format.c_str(), "Rewarded");
  runtime.RunSeconds(4.5f);
  EXPECT_TRUE(rewards.empty()) << "a five-second ad has not ended yet";
  // 4.5 s + 1 s = 5.5 s, past the five-second end, where the reward comes before the closed event.
  runtime.RunSeconds(1.f);
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(events,
            (std::vector<std::string>{"opened", "impression", "paid 2500", "reward", "closed"}));
}

TEST_F(AdNetworkTest, ClosingARewardedAdEarlyForfeitsTheReward) {
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr);
  Watch(*ad);
  bool rewarded = false;
  ad->Show([&](Reward) { rewarded = true; });
  runtime.RunSeconds(2.f);
  // A press on the ad records a click and leaves it open; the close press then ends it 2 s into
  // its 5 s.
  AdOverlay::PressAd();
  AdOverlay::PressClose();
  // Runs on to 2 + 5 = 7 s, past the point where the ad would have ended, to catch a late reward.
  runtime.RunSeconds(5.f);
  EXPECT_FALSE(rewarded);
  EXPECT_EQ(events,
            (std::vector<std::string>{"opened", "impression", "paid 2500", "clicked", "closed"}));
}

TEST_F(AdNetworkTest, ARewardHandlerThatClosesTheAdEndsItOnce) {
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr);
  Watch(*ad);
  ad->Show([&](Reward) {
    events.push_back("reward");
    // Closes from inside the reward callback, when the ad has already played to its end; the list
    // below allows only one closed event.
    AdOverlay::PressClose();
  });
  runtime.RunSeconds(6.f);
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(events,
            (std::vector<std::string>{"opened", "impression", "paid 2500", "reward", "closed"}));
}

TEST_F(AdNetworkTest, ShowingAnAdTwiceOrWhileAnotherIsUpFailsWithAnEvent) {
  auto first = LoadRewarded();
  auto second = LoadRewarded();
  ASSERT_TRUE(first && second);
  Watch(*second);
  first->Show(nullptr);
  // Fails because first is still up, yet does not use second up: the same object shows normally
  // after first has ended.
  second->Show(nullptr);
  runtime.RunSeconds(6.f);
  second->Show(nullptr);
  runtime.RunSeconds(6.f);
  EXPECT_EQ(events,
            (std::vector<std::string>{"failed 12", "opened", "impression", "paid 2500", "closed"}))
      << "the second show fails while the first ad is up, and works once it has gone";
  Watch(*first);
  first->Show(nullptr);
  runtime.RunFrames(2);
  // A repeated show gives 10, where a show behind another ad gave 12. Only the last entry is
  // checked, as the list still holds those of second.
  EXPECT_EQ(events.back(), "failed 10");
}

TEST_F(AdNetworkTest, AFullScreenAdPausesTheGameWhileItIsUp) {
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr);
  ad->Show(nullptr);
  runtime.RunFrames(2);
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_FALSE(Application::IsFocused());
  // The ad keeps counting down while the application is paused; otherwise it would never end and
  // the game would stay paused.
  runtime.RunSeconds(6.f);
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_TRUE(Application::IsFocused());
}

TEST_F(AdNetworkTest, InterstitialsCloseByTheirButtonOnceItIsShown) {
  // A 10 s ad cannot end by itself during the 1.1 s played here, so the closing comes from the
  // button.
  Configure(R"({"closeButtonAfterSeconds": 1.0, "adSeconds": 10})");
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::Load(
      "interstitial-unit", {},
      [&](std::shared_ptr<InterstitialAd> given, std::optional<AdError>) { ad = given; });
  runtime.RunSeconds(0.6f);
  ASSERT_NE(ad, nullptr);
  Watch(*ad);
  ad->Show();
  runtime.RunSeconds(0.5f);
  AdOverlay::PressClose();
  EXPECT_TRUE(AdOverlay::IsShowing()) << "no close button in the first second";
  // 0.5 s + 0.6 s = 1.1 s, just past the 1 s after which the button works.
  runtime.RunSeconds(0.6f);
  AdOverlay::PressClose();
  runtime.RunFrames(2);
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_EQ(events.back(), "closed");
}

TEST_F(AdNetworkTest, NoFillModeFailsEveryLoadAfterTheLatency) {
  Configure(R"({"mode": "no_fill"})");
  std::optional<AdError> error;
  bool answered = false;
  AppOpenAd::Load("app-open-unit", {},
                  [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> given) {
                    answered = true;
                    error = given;
                    EXPECT_EQ(ad, nullptr);
                  });
  runtime.RunSeconds(0.6f);
  ASSERT_TRUE(answered);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, kAdErrorNoFill);
}

TEST_F(AdNetworkTest, SlowModeAnswersOnlyAfterTheGameHasStoppedWaiting) {
  Configure(R"({"mode": "slow", "slowLatencySeconds": 40})");
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::Load(
      "interstitial-unit", {},
      [&](std::shared_ptr<InterstitialAd> given, std::optional<AdError>) { ad = given; });
  // No ad yet at 31.5 s; a further 9 s make 40.5 s, past the latency of 40 s.
  runtime.RunSeconds(31.5f);
  EXPECT_EQ(ad, nullptr);
  runtime.RunSeconds(9.f);
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->CanShowAd());
}

TEST_F(AdNetworkTest, OfflineLoadsFailWithANetworkError) {
  Reachability::SetOverride(NetworkReachability::NotReachable);
  std::optional<AdError> error;
  RewardedAd::Load(
      "rewarded-unit", {},
      [&](std::shared_ptr<RewardedAd>, std::optional<AdError> given) { error = given; });
  // Two frames are enough: the offline failure does not wait for the half-second load latency.
  runtime.RunFrames(2);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, kAdErrorNetwork);
}

TEST_F(AdNetworkTest, AGarbageSettingsFileGivesOneLogLineAndTheDefaults) {
  std::vector<std::string> warnings;
  // Added before Configure, whose reload reads the broken file. The sink writes to a local list,
  // so it must be removed before that list goes out of scope.
  const int sink = Log::AddSink([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  Configure("{ this is not json");
  Log::RemoveSink(sink);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(LocalAdServer::Instance().Settings().mode, AdServerSettings::Mode::Fill);
  EXPECT_EQ(LocalAdServer::Instance().Settings().adSeconds, 5.f);
}

TEST_F(AdNetworkTest, ABannerShowsOnceLoadedAndHidesShowsAndDestroysOnRequest) {
  auto banner = BannerView::Create("banner-unit", AdSize::MediumRectangle(), 20, 20);
  int loaded = 0, impressions = 0, paid = 0;
  banner->OnBannerAdLoaded.Add([&] { ++loaded; });
  banner->OnAdImpressionRecorded.Add([&] { ++impressions; });
  banner->OnAdPaid.Add([&](AdValue) { ++paid; });
  EXPECT_EQ(banner->Size().width, 300);
  EXPECT_EQ(banner->Size().height, 250);
  // Giving Create coordinates makes the position Custom.
  EXPECT_EQ(banner->Position(), AdPosition::Custom);
  EXPECT_EQ(banner->X(), 20);
  banner->LoadAd({});
  runtime.RunSeconds(0.6f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(impressions, 1);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(banner->IsVisible());
  banner->Hide();
  EXPECT_FALSE(banner->IsVisible());
  banner->Show();
  runtime.RunFrames(2);
  EXPECT_EQ(impressions, 1) << "one impression per load";
  EXPECT_EQ(BannerView::LiveViews().size(), 1u);
  // Destroy takes the view out of LiveViews, but the handle held here still answers queries.
  banner->Destroy();
  EXPECT_TRUE(banner->IsDestroyed());
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_TRUE(BannerView::LiveViews().empty());
}

TEST_F(AdNetworkTest, BannerSizesFollowTheirKind) {
  EXPECT_EQ(AdSize::Banner(), (AdSize{AdSize::Kind::Standard, 320, 50}));
  const AdSize adaptive = AdSize::AnchoredAdaptive(AdSize::kFullWidth);
  EXPECT_EQ(adaptive.kind, AdSize::Kind::AnchoredAdaptive);
  EXPECT_GT(adaptive.width, 0);
  EXPECT_EQ(AdSize::AnchoredAdaptive(800).height, 90);
}

}  // namespace
}  // namespace vex
