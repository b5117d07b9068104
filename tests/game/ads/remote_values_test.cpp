/*
 * Checks how remote configuration text becomes ad settings, from parsing single numbers and
 * underscore-separated parts to a whole hub start. The fixture tests put their values or source in
 * place first and then start the hub, which fetches them and applies them to the shared settings.
 * Values that cannot be read leave the setting as it was, and keys the server omits fall back to
 * in-app defaults. Failed or offline starts are covered through the two ready flags.
 */
#include "game/ads/remote_values.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "engine/services/remote_config.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/remote_keys.hpp"
#include "game/race/results/game_end.hpp"
#include "tests/engine/net/local_web_server.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

using AdManagers::AdNetworkManager;
using enum AdTransition;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The fraction is cut toward zero, so -2.5 gives -2 and not -3. Values beyond 32 bits stop at the
// nearest limit, while text without a finite number gives no result, which callers can tell apart
// from 0.
TEST(RemoteForms, NumbersDropTheFractionSaturateAndRefuseNonFiniteValues) {
  const std::vector<std::pair<const char*, std::optional<std::int32_t>>> numbers{
      {"3.9", 3},         {"-2.5", -2},          {"1e20", kMax},
      {"-1e20", kMin},    {"nan", std::nullopt}, {"inf", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}};
  for (const auto& [text, expected] : numbers) {
    EXPECT_EQ(RemoteForms::Number(text), expected) << text;
  }
}

TEST(RemoteForms, PartsNeedEnoughWholeNumbers) {
  using Numbers = std::vector<std::int32_t>;
  using Parts = std::optional<Numbers>;
  // The second argument is how many parts are required, and the result holds exactly that many.
  EXPECT_EQ(RemoteForms::Parts("1_3", 2), Parts(Numbers{1, 3}));
  EXPECT_EQ(RemoteForms::Parts("0_3_9", 2), Parts(Numbers{0, 3})) << "further parts are ignored";
  EXPECT_EQ(RemoteForms::Parts("1_2_4", 3), Parts(Numbers{1, 2, 4}));
  EXPECT_EQ(RemoteForms::Parts("1", 1), Parts(Numbers{1}));
  // Each part saturates by itself: 99999999999 becomes the 32-bit maximum and the 1 before it is
  // kept.
  EXPECT_EQ(RemoteForms::Parts("1_99999999999", 2), Parts(Numbers{1, kMax}));
  // Parts are stricter than single numbers: 1.5 is refused here, although a lone 3.9 is cut to 3.
  // One missing or bad part rejects the whole value, so no half-read rule can be applied.
  for (const char* bad : {"1", "1_", "_3", "1_x", "1.5_2", ""}) {
    EXPECT_EQ(RemoteForms::Parts(bad, 2), std::nullopt) << bad;
  }
}

class RemoteValuesTest : public AdsFixture {};

TEST_F(RemoteValuesTest, EachFormFillsItsSettingsAndABadValueLeavesThemAlone) {
  // Mixes valid, out-of-range and unreadable values in one fetch, so the test also shows that a
  // bad key does not stop the others from being applied.
  WriteRemoteValues(R"({
    "Home2Mode": "1_3", "Mode2Home": "0_3", "free_revive": "2_0_0", "rate_us": "1_2_4",
    "ad_wait_seconds": 0, "reward_cash": 1e12, "ads_enabled": "placeholder",
    "cross_promo": "bad", "revive_cash_price": 750, "revive_mode": 1.9, "BannerMenu": true,
    "banners_enabled": false, "rewarded_enabled": "0_7", "end_of_run_min_levels": "nan"
  })");
  StartedHub();
  const AdSettings& s = AdSettings::Current();
  EXPECT_TRUE(s.Rule(Home2Mode).enabled);
  // In 1_3 the first part is the switch and the second the interval, so the transition is on with
  // an interval of 3.
  EXPECT_EQ(s.Rule(Home2Mode).every, 3);
  EXPECT_FALSE(s.Rule(Mode2Home).enabled);
  EXPECT_EQ(s.Rule(Mode2Home).every, 3) << "switched off, interval still set";
  EXPECT_EQ(s.FreeReviveEnabled, 2) << "any non-zero value keeps free revives on";
  EXPECT_EQ(s.FreeReviveUses, 0);
  EXPECT_TRUE(s.RateUsEnabled);
  // The three parts of 1_2_4 are the switch, the first level and the interval, in that order.
  EXPECT_EQ(s.RateUsFirstLevel, 2);
  EXPECT_EQ(s.RateUsEvery, 4);
  EXPECT_EQ(s.AdWaitSeconds, 1) << "the overlay and the launch bar divide by it";
  // The requested 1e12 does not fit a 32-bit integer and ends at the reward cap.
  EXPECT_EQ(s.RewardCash, RewardedAdsManager::kCashRewardCap);
  EXPECT_TRUE(s.AdsEnabled) << "the placeholder leaves the master switch";
  EXPECT_FALSE(s.CrossPromoEnabled);
  // The text "bad" has no readable parts, so both cross-promotion fields keep their earlier
  // values.
  EXPECT_EQ(s.CrossPromoEvery, 2);
  EXPECT_EQ(AdAndAnalyticsManager::reviveCoinPrice, 750);
  // The fraction of 1.9 is dropped, not rounded, which gives mode 1 and not 2.
  EXPECT_EQ(AdAndAnalyticsManager::reviveOfferMode, 1);
  EXPECT_TRUE(s.Banner(BannerPlacement::BannerMenu));
  EXPECT_FALSE(s.BannersEnabled);
  EXPECT_FALSE(s.RewardedEnabled);
  // The text nan is refused as non-finite, so this setting keeps its earlier value of 2.
  EXPECT_EQ(s.EndOfRunMinLevels, 2);
  // In-app defaults fill what the server left out.
  EXPECT_TRUE(s.Rule(PauseTo).enabled);
  EXPECT_EQ(s.ReviveSqBanEvery, 1);

  // Applied again (a reconnection), a bad value is not reported a second time.
  hub->ApplyRemoteValues();
  EXPECT_EQ(WarningsContaining("'cross_promo'"), 1);
  EXPECT_EQ(WarningsContaining("'end_of_run_min_levels'"), 1);
}

// A key the server leaves out still reads in its own form: the in-app defaults cover the switches,
// the counted transitions, the in-race and menu banners and the three values of their own.
TEST_F(RemoteValuesTest, KeysMissingOnTheServerReadTheirInAppDefault) {
  WriteRemoteValues("{}");
  StartedHub();
  for (const std::string_view key :
       {RemoteKeys::kAdsEnabled, RemoteKeys::kRewardedEnabled, RemoteKeys::kBannersEnabled,
        AdKeys::kAppOpen, RemoteKeys::kNoInternetCheck, AdKeys::Transition(Home2Settings),
        AdKeys::Transition(CarSelect2Game), AdKeys::Transition(Play2Fail_Levels),
        AdKeys::Banner(BannerPlacement::Win_SqBan), AdKeys::Banner(BannerPlacement::Fail_SqBan),
        AdKeys::Banner(BannerPlacement::Revive_SqBan),
        AdKeys::Banner(BannerPlacement::BannerGamePlay),
        AdKeys::Banner(BannerPlacement::BannerMenu), RemoteKeys::kRateUs, RemoteKeys::kFreeRevive,
        RemoteKeys::kRewardCash}) {
    // Checking the source and not the value proves that a default is registered under this exact
    // key. A misspelled key could still read as a plausible zero or false.
    EXPECT_EQ(RemoteConfig::GetValue(key).Source(), ValueSource::Default) << key;
  }
}

TEST_F(RemoteValuesTest, ANegativeCashRewardPaysNothing) {
  WriteRemoteValues(R"({"reward_cash": -500})");
  StartedHub();
  // The -500 is raised to 0, so a bad remote value cannot turn a reward into a charge.
  EXPECT_EQ(AdSettings::Current().RewardCash, 0);
}

TEST_F(RemoteValuesTest, ProductionUnitIdsComeFromTheRemoteValueWithBuiltInsForGaps) {
  // The unit ids are JSON held inside a JSON string, hence the escaped quotes, and are parsed a
  // second time. Test mode is switched off here because the remote ids apply to production.
  WriteRemoteValues(R"({"test_ads": false,
    "ad_unit_ids": "{\"defaultRewardedAdID\": \"remote-rewarded\", \"splashInterstitialAdID\": \"\"}"})");
  StartedHub();
  const AdManagers::AdIDs& ids = network->Ids();
  EXPECT_EQ(ids.defaultRewardedAdID, "remote-rewarded");
  EXPECT_EQ(ids.splashInterstitialAdID, "vex-prod-interstitial-splash") << "empty keeps built-in";
  EXPECT_EQ(ids.reviveRewardedAdID, "vex-prod-rewarded-revive") << "absent keeps built-in";

  // Test mode keeps the test ids whatever the remote value holds.
  network->SetIDs(true, R"({"defaultRewardedAdID": "remote-rewarded"})");
  EXPECT_EQ(network->Ids().defaultRewardedAdID, "vex-test-rewarded");
  EXPECT_EQ(network->StandardBannerId(), "vex-prod-banner");
}

TEST_F(RemoteValuesTest, ValuesFromAWebServerAndAnOfflineStartBothEndReady) {
  LocalWebServer server;
  // The route is registered, the server started and its address handed over before the hub starts,
  // since the fetch is part of that start.
  server.Server().Get("/config.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"Home2Garage": "1_2", "ad_wait_seconds": 12})", "application/json");
  });
  server.Start();
  RemoteConfig::SetSourceUrl(server.Url("/config.json"));
  StartedHub();
  EXPECT_TRUE(AdAndAnalyticsManager::AnalyticsReady);
  EXPECT_TRUE(AdSettings::Current().Rule(Home2Garage).enabled);
  EXPECT_EQ(AdSettings::Current().AdWaitSeconds, 12);
}

TEST_F(RemoteValuesTest, OfflineTheSequenceEndsWithTheValuesTheServiceHolds) {
  Reachability::SetOverride(NetworkReachability::NotReachable);
  RemoteConfig::SetSourceUrl("http://127.0.0.1:1/config.json");
  MakeHub();
  // Waits for the ready flag itself with a bound of 600, so a sequence that never ends fails the
  // test instead of hanging it.
  EXPECT_TRUE(runtime.RunUntil([] { return AdAndAnalyticsManager::RemoteConfigReady; }, 600));
  EXPECT_TRUE(AdSettings::Current().Rule(Mode2Home).enabled) << "the in-app default";
  EXPECT_EQ(AdSettings::Current().AdWaitSeconds, 30);
}

TEST_F(RemoteValuesTest, AFailedDependencyCheckAppliesNothing) {
  // The status must be set before the hub exists, because its start sequence depends on the check.
  // With the check failed, neither ready flag may be raised.
  RemoteConfig::SetDependencyStatus(DependencyStatus::UnavailableMissing);
  MakeHub();
  runtime.RunSeconds(1.f);
  EXPECT_FALSE(AdAndAnalyticsManager::RemoteConfigReady);
  EXPECT_FALSE(AdAndAnalyticsManager::AnalyticsReady);
}

TEST_F(RemoteValuesTest, AWrongTypedValueIsLoggedOncePerKey) {
  WriteRemoteValues(R"({"a": "x", "b": "y"})");
  StartedHub();
  // Neither text converts to the type asked for. Three reads per key must leave one warning each,
  // which also shows that a warning for one key does not silence the other.
  for (int read = 0; read < 3; ++read) {
    RemoteConfig::GetValue("a").LongValue();
    RemoteConfig::GetValue("b").BoolValue();
  }
  EXPECT_EQ(WarningsContaining("Remote value 'a'"), 1);
  EXPECT_EQ(WarningsContaining("Remote value 'b'"), 1);
}

}  // namespace
}  // namespace vex::testing
