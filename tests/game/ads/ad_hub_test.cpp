/*
 * Drives the ad hub inside a simulated game runtime and checks when interstitials, banners,
 * rewarded and app-open ads appear, and how they affect pausing and scene loading. The tests
 * mostly set a rule in AdSettings::Current(), make requests, then compare the return values,
 * static flags or overlay state with what the rule demands. Settings, the key-value store, the
 * reachability override and the static flags are shared state, so the order of steps inside a test
 * matters. Results that arrive later are read only after the runtime has been advanced with
 * RunSeconds, RunFrames or RunUntil.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/banner_view.hpp"
#include "engine/services/notification_permission.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/ads/ad_timer.hpp"
#include "game/data/menu/scene_loader.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

using AdManagers::AdNetworkManager;
using enum AdTransition;

class AdHubTest : public AdsFixture {};

struct PlacementCase {
  const char* name;
  AdTransition transition;
  bool enabled;
  // An interval of 0 makes an enabled transition show on each request; a disabled one stays silent
  // whatever the interval.
  int every;
  std::vector<bool> expected;  // per request
};

// A transition's counter goes up with each request and returns to 0 when an ad shows. With
// interval 3, seven requests count 1, 2, 3 (show), 1, 2, 3 (show), 1, which gives the first row of
// the table.
TEST_F(AdHubTest, TransitionsRequestTheirInterstitialOnEveryNthRequest) {
  AdAndAnalyticsManager& ads = MakeHub();
  const std::vector<PlacementCase> cases{
      {"interval 3", Home2Mode, true, 3, {false, false, true, false, false, true, false}},
      {"interval 0", Garage2Mode, true, 0, {true, true, true}},
      {"interval 1", Home2Settings, true, 1, {true, true}},
      {"built-in default, off", Mode2Track, false, 0, {false, false, false}},
      {"never shows", GamewinToHome, true, 1, {false, false}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the rule is replaced here, not the counter, so the cases rely on each using a different
    // transition. A second Home2Mode row would start from the count of 1 that the first row leaves
    // behind.
    AdSettings::Current().Rule(c.transition) = {c.enabled, c.every};
    std::vector<bool> got;
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      got.push_back(ads.ShowInterstitial(c.transition));
    EXPECT_EQ(got, c.expected);
  }
  // With the built-in defaults neither Home2Mode nor Garage2Mode shows anything.
  AdSettings::Current() = AdSettings{};
  // Six requests would pass an interval of 3 twice, so a rule left over from the table would be
  // noticed here.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(ads.ShowInterstitial(Home2Mode));
    EXPECT_FALSE(ads.ShowInterstitial(Garage2Mode));
  }
  // A value outside the known transitions has to be refused with false.
  EXPECT_FALSE(ads.ShowInterstitial(static_cast<AdTransition>(99)));
}

// The interval is a minimum, not an exact match. Four offline requests bring the counter to 4,
// already past 3, and the fifth request, now online, still shows and resets it to 0.
TEST_F(AdHubTest, OfflineCountersKeepCountingAndTheFirstOnlineRequestShows) {
  AdAndAnalyticsManager& ads = MakeHub();
  AdSettings::Current().Rule(Home2Mode) = {true, 3};
  Reachability::SetOverride(NetworkReachability::NotReachable);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(ads.ShowInterstitial(Home2Mode));
  EXPECT_EQ(ads.TransitionCounter(Home2Mode), 4);
  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(ads.ShowInterstitial(Home2Mode));
  EXPECT_EQ(ads.TransitionCounter(Home2Mode), 0);
}

TEST_F(AdHubTest, EndOfRunInterstitialsWaitForTheLevelCountAndSceneChangesHoldActivation) {
  AdAndAnalyticsManager& ads = MakeHub();
  EXPECT_FALSE(ads.ShowInterstitial(Play2Win_Levels)) << "no career level completed yet";
  // The count of completed levels is read from the store at request time, so the same hub changes
  // its answer without being rebuilt.
  KeyValueStore::Instance().SetInt(AdTexts::kCompletedCareerLevels, 1);
  EXPECT_TRUE(ads.ShowInterstitial(Play2Win_Levels));
  EXPECT_FALSE(SceneLoader::HoldSceneActivation) << "the win screen loads no scene";

  EXPECT_TRUE(ads.ShowInterstitial(PauseTo));
  EXPECT_TRUE(SceneLoader::HoldSceneActivation);
  // The hold set by the request before is still up at this point. A refused request must clear it,
  // otherwise the next scene would load but never be activated.
  AdSettings::Current().Rule(PauseTo).enabled = false;
  EXPECT_FALSE(ads.ShowInterstitial(PauseTo));
  EXPECT_FALSE(SceneLoader::HoldSceneActivation);
}

// An interstitial that was loaded before it is asked for shows at once, with no wait overlay to
// let the held scene go: the network lets it go itself, whether the ad then shows or fails.
TEST_F(AdHubTest, AHeldSceneLoadGoesOnWhenAPreloadedInterstitialIsServed) {
  constexpr int kMenuScene = 3;
  SceneManager::Register(kMenuScene, Texts::Get(DataTexts::kMenuScene), [](Scene&) {});
  AdAndAnalyticsManager& ads = StartedHub();
  auto* loader = GameObject::Create("Loader")->AddComponent<SceneLoader>();  // kept across loads
  for (const bool showFails : {false, true}) {
    SCOPED_TRACE(showFails ? "the show fails" : "the ad shows");
    // Each round has to begin in the race, because the one before ended in the menu and the wait
    // for the menu scene would then succeed at once.
    GoTo(kRace);
    // The settings are read, changed in one field and written back, so the server's other values
    // stay as they were.
    AdServerSettings server = LocalAdServer::Instance().Settings();
    server.showFails = showFails;
    LocalAdServer::Instance().SetSettings(server);
    network->LoadInterstitial(InterstitialKind::Default, "preload");
    // Gives the preload time to finish, so that the request below finds a loaded ad and takes the
    // path without a wait overlay.
    runtime.RunSeconds(0.3f);
    ASSERT_TRUE(ads.ShowInterstitial(PauseTo));
    EXPECT_EQ(AdTimer::instance, nullptr) << "a preloaded ad needs no wait overlay";
    EXPECT_FALSE(SceneLoader::HoldSceneActivation);
    loader->LoadMenu(nullptr, false);
    EXPECT_TRUE(
        runtime.RunUntil([] { return Scene::Active().GetBuildIndex() == kMenuScene; }, 300));
    // Only the round in which the ad shows leaves an overlay to close. The run after it lets the
    // effects of the close settle before the next round.
    if (AdOverlay::IsShowing()) AdOverlay::PressClose();
    runtime.RunSeconds(1.5f);
  }
}

TEST_F(AdHubTest, TheAdNetworkStartsOnceHoweverOftenItIsAskedTo) {
  int starts = 0;
  // Starts are counted by matching log text, so rewording that message in the network manager
  // breaks this test. The sink holds a reference to the local counter and must be removed before
  // the test returns.
  const int sink = Log::AddSink([&starts](LogLevel, std::string_view line) {
    if (line.find("starting the network") != std::string_view::npos) ++starts;
  });
  auto* ads = GameObject::Create("Network")->AddComponent<AdNetworkManager>();
  ads->InitializeAds();
  ads->InitializeAds();        // while the first start is under way
  ads->InitializeAdNetwork();  // consent given: asks now, and again when consent answers
  EXPECT_TRUE(runtime.RunUntil([] { return AdNetworkManager::_isInitialized; }, 120));
  ads->InitializeAds();  // once started
  runtime.RunSeconds(0.3f);
  Log::RemoveSink(sink);
  EXPECT_EQ(starts, 1);
}

// With interval 2 the first launch stores a count of 1 and the second reaches 2 and shows, then
// the pattern repeats. A counter kept only in the hub would start over at each launch and never
// reach 2.
TEST_F(AdHubTest, TheSplashCounterIsStoredSoEveryNthLaunchGetsTheSplash) {
  AdSettings::Current().Rule(Splash2Home) = {true, 2};
  std::vector<bool> launches;
  for (int launch = 0; launch < 4; ++launch) {
    // Each launch is a new hub over the same store.
    AdAndAnalyticsManager& ads = MakeHub();
    launches.push_back(ads.ShowInterstitial(Splash2Home));
    // The old hub is destroyed at once, so that two hubs never exist side by side when the next
    // launch is simulated.
    Object::DestroyImmediate(&ads.GetGameObject());
  }
  EXPECT_EQ(launches, (std::vector<bool>{false, true, false, true}));
}

TEST_F(AdHubTest, BannersHideTheirSlotFirstAndShowOnlyWhenSwitchedOn) {
  AdAndAnalyticsManager& ads = MakeHub();
  AdSettings::Current().Banner(BannerPlacement::BannerMenu) = true;
  ads.ShowBanner(BannerPlacement::BannerMenu);
  ASSERT_TRUE(ads.HasBanner(BannerSize::Adaptive));
  EXPECT_TRUE(network->Banner(BannerSize::Adaptive)->IsVisible());

  // The banner is still visible from the request above. Switching the placement off does not hide
  // it by itself; the next ShowBanner call does, since it hides the slot before it looks at the
  // switch.
  AdSettings::Current().Banner(BannerPlacement::BannerMenu) = false;
  ads.ShowBanner(BannerPlacement::BannerMenu);
  EXPECT_FALSE(network->Banner(BannerSize::Adaptive)->IsVisible()) << "hidden though switched off";

  // The revive square banner's counter never advances: it shows only with an interval of 0.
  ads.ShowBanner(BannerPlacement::Revive_SqBan);
  EXPECT_FALSE(ads.HasBanner(BannerSize::MediumRectangle));
  EXPECT_FALSE(AdNetworkManager::isDisplaySquareBanner);
  AdSettings::Current().ReviveSqBanEvery = 0;
  ads.ShowBanner(BannerPlacement::Revive_SqBan);
  ASSERT_TRUE(ads.HasBanner(BannerSize::MediumRectangle));
  const BannerView& square = *network->Banner(BannerSize::MediumRectangle);
  EXPECT_EQ(square.Size(), AdSize::MediumRectangle());
  EXPECT_EQ(square.X(), 20);
  EXPECT_EQ(square.Y(), 20);
  EXPECT_TRUE(AdNetworkManager::isDisplaySquareBanner);

  EXPECT_FALSE(ads.HasBanner(BannerSize::None));
  network->ShowBannerAd(BannerSize::None, "x");
  EXPECT_TRUE(ads.HasBanner(BannerSize::Standard)) << "an unknown size uses the standard banner";
}

// The prompt is due when the completed count is 1, 6 or 11, that is, when it leaves a remainder of
// 1 after division by 5. A count of 0 is not due.
TEST_F(AdHubTest, RateUsIsDueAtTheFirstLevelThenEveryFifthFirstTimeWin) {
  AdAndAnalyticsManager& ads = MakeHub();
  std::vector<bool> due;
  for (int completed = 0; completed < 12; ++completed) {
    KeyValueStore::Instance().SetInt(AdTexts::kCompletedCareerLevels, completed);
    due.push_back(ads.IsRateUsDue());
  }
  EXPECT_EQ(due, (std::vector<bool>{false, true, false, false, false, false, true, false, false,
                                    false, false, true}));
}

// IsFreeReviveDue is not a plain query: a true answer uses up one revive, which is why the same
// call gives true, true, false. The count starts a visit at 1, not 0, so setting it back to 1
// allows two more.
TEST_F(AdHubTest, TwoFreeRevivesPerMenuVisitOnTheFirstFourLevels) {
  AdAndAnalyticsManager& ads = MakeHub();
  LevelCatalog::Instance();
  PlayerProgress::Instance().SetSelectedCareerLevel("CL3");
  EXPECT_TRUE(ads.IsFreeReviveDue());
  EXPECT_TRUE(ads.IsFreeReviveDue());
  EXPECT_FALSE(ads.IsFreeReviveDue());
  AdAndAnalyticsManager::FreeRevivesUsed = 1;  // the home menu opened again
  EXPECT_TRUE(ads.IsFreeReviveDue());
  PlayerProgress::Instance().SetSelectedCareerLevel("CL5");
  // Renews the allowance, so the refusal below can only come from the level and not from used-up
  // revives.
  AdAndAnalyticsManager::FreeRevivesUsed = 1;
  EXPECT_FALSE(ads.IsFreeReviveDue()) << "above the highest free level";
  AdSettings::Current().FreeReviveMaxLevel = 0;
  EXPECT_TRUE(ads.IsFreeReviveDue()) << "0: every level";
}

// The reward is recorded before the connection and the switch are checked. The two requests use
// different rewards and expect different messages, so the second half cannot pass on values left
// by the first.
TEST_F(AdHubTest, RewardedRequestsOfflineOrSwitchedOffOnlyShowAMessage) {
  AdAndAnalyticsManager& ads = StartedHub();
  Reachability::SetOverride(NetworkReachability::NotReachable);
  ads.RequestRewardedAd(RewardType::Cash);
  runtime.RunSeconds(0.3f);
  EXPECT_EQ(ads.LastMessage(), AdTexts::kNoConnection);
  EXPECT_EQ(ads.PendingReward(), RewardType::Cash) << "the pending reward is set all the same";
  EXPECT_FALSE(AdOverlay::IsShowing());

  Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  AdSettings::Current().RewardedEnabled = false;
  ads.RequestRewardedAd(RewardType::Nitro);
  runtime.RunSeconds(0.3f);
  EXPECT_EQ(ads.LastMessage(), AdTexts::kAdUnavailable);
  EXPECT_EQ(ads.PendingReward(), RewardType::Nitro);
}

// Every full-screen ad pauses the game and resumes it when it closes, as on a phone. That
// resume is no return to the app: no app-open ad follows an ad's close.
TEST_F(AdHubTest, AnAdsOwnPauseBringsNoAppOpenAdButALeaveAndReturnDoes) {
  AdAndAnalyticsManager& ads = StartedHub();
  AdSettings::Current().Rule(Home2Settings) = {true, 1};
  ASSERT_TRUE(ads.ShowInterstitial(Home2Settings));
  // The result of the wait is not checked here; if the ad never opens, the assertion on the paused
  // state stops the test.
  runtime.RunUntil([] { return AdOverlay::IsShowing(); }, 120);
  runtime.RunFrames(2);  // the pause comes as the ad opens, a frame later
  ASSERT_TRUE(Application::IsPaused());
  runtime.RunSeconds(0.1f);
  AdOverlay::PressClose();
  runtime.RunSeconds(1.5f);  // the app-open switch comes back a second after the close
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_TRUE(AdAndAnalyticsManager::AppOpenAllowed);
  EXPECT_FALSE(AdOverlay::IsShowing());
  EXPECT_FALSE(AdNetworkManager::DummycanShowAppOpenAd);

  // The player leaves the game and comes back.
  Application::NotifyPause(true);
  Application::NotifyPause(false);
  EXPECT_TRUE(AdNetworkManager::DummycanShowAppOpenAd);
  // The flag only announces the ad; the overlay opens some frames later. The null check that
  // follows must stay fatal, because the format is read through that pointer.
  runtime.RunUntil([] { return AdOverlay::IsShowing(); }, 120);
  ASSERT_NE(AdOverlay::Current(), nullptr);
  EXPECT_EQ(AdOverlay::Current()->format, "AppOpen");
}

TEST_F(AdHubTest, EveryReturnThatShowsNoAppOpenAdClearsTheAppOpenFlag) {
  // The hub is used before its start-up has finished, so the first return happens while the remote
  // values are still missing. The later wait for RemoteConfigReady moves on to the second case.
  MakeHub();
  // Before the remote values are applied.
  Application::NotifyPause(true);
  Application::NotifyPause(false);
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(AdNetworkManager::DummycanShowAppOpenAd);

  runtime.RunUntil([] { return AdAndAnalyticsManager::RemoteConfigReady; }, 600);
  // The switch is on but the interval is not reached: the flag must not stay set, or the
  // revive countdown would stand still for good.
  AdSettings::Current().AppOpenEvery = 3;
  Application::NotifyPause(true);
  Application::NotifyPause(false);
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(AdNetworkManager::DummycanShowAppOpenAd);
  EXPECT_FALSE(AdOverlay::IsShowing());
}

TEST_F(AdHubTest, AnAdAndThePermissionDialogResumeTheGameOnlyWhenBothAreGone) {
  AdAndAnalyticsManager& ads = StartedHub();
  // The stored answer keeps the dialog open until Answer is called, which lets it outlast the ad.
  // It has to be written before the permission is requested.
  ASSERT_TRUE(DataFiles::WriteAllText("permissions.json", R"({"answer": "wait"})"));
  AdSettings::Current().Rule(Home2Settings) = {true, 1};
  ads.ShowInterstitial(Home2Settings);
  runtime.RunUntil([] { return AdOverlay::IsShowing(); }, 120);
  NotificationPermission::RequestUserPermission("android.permission.POST_NOTIFICATIONS", {});
  runtime.RunSeconds(0.2f);
  ASSERT_TRUE(NotificationPermission::IsDialogShowing());
  // The ad and the dialog each hold the game paused. Closing the ad removes one of the two
  // reasons, so the game stays paused until the dialog is answered; a denial releases it too.
  AdOverlay::PressClose();
  runtime.RunFrames(2);
  EXPECT_TRUE(Application::IsPaused()) << "the dialog is still up";
  NotificationPermission::Answer(PermissionAnswer::Denied);
  runtime.RunFrames(2);
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_TRUE(Application::IsFocused());
  // Leaves time for an app-open ad to appear, since checking straight after the resume could miss
  // one that opens a few frames later.
  runtime.RunSeconds(0.5f);
  EXPECT_FALSE(AdOverlay::IsShowing()) << "no app-open ad after the game's own screens";
}

}  // namespace
}  // namespace vex::testing
