/*
 * Follows rewarded ads from the request to the payout, including early closing, a missing ad and
 * the revive offer. A request puts up the wait overlay and marks the reward as pending; a watched
 * ad then pays through the scene's reward handlers, which record their calls in the shared
 * targets. Closing early or failing to load pays nothing but must still release the flags that
 * hold back app-open ads and the revive countdown. Simulated time decides whether an ad counts as
 * watched.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/services/ad_overlay.hpp"
#include "game/ads/ad_timer.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/rewarded_coin_animation.hpp"
#include "game/race/results/game_end.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace vex::testing {
namespace {

using AdManagers::AdNetworkManager;

class RewardedAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    StartedHub();
  }

  // The reward handlers belong to a scene: each scene brings its own.
  void InScene(int buildIndex) {
    GoTo(buildIndex);
    MakeRewards();
  }

  // Asks for the reward's ad and waits until it is on screen.
  void RequestAndOpen(RewardType type) {
    // The request goes through a tagged button object, the way a scene asks for a reward, and not
    // straight to the hub.
    RewardTag& tag = *GameObject::Create("Button")->AddComponent<RewardTag>();
    tag.rewardType = type;
    rewards->WatchRewardedAd(tag);
    // A fatal assertion leaves just this helper, not the test that called it, so a failure here is
    // followed by the caller's own checks.
    ASSERT_TRUE(runtime.RunUntil([] { return AdOverlay::IsShowing(); }, 120));
    runtime.RunFrames(2);
  }
};

struct RewardCase {
  RewardType type;
  std::vector<std::string> paid;  // what the screens got from a watched ad
};

// Pairs each reward type with the exact calls its payout makes in a race scene. An empty list
// means the ad is played and closed normally but no target hears of it.
const std::vector<RewardCase> kRewardCases{
    {RewardType::Cash, {"cash 1000"}},
    {RewardType::Nitro, {"nitro", "nitro", "resume"}},
    {RewardType::NitroMenu, {"shop nitro 2 from 2"}},
    {RewardType::Engine, {"engine"}},
    {RewardType::Brake, {"brake"}},
    {RewardType::Handling, {"handling"}},
    {RewardType::GameOver, {}},  // no end-of-run screen in this scene: dropped
    {RewardType::Revive, {}},    // no continue screen: dropped
    {RewardType::PlayInfinite, {}},
    {RewardType::Gold, {}},
    {RewardType::SkipLevel, {}},
    {RewardType::LevelUp, {}},
    {RewardType::DailyReward, {}},
    {RewardType::None, {}},
};

// In a race scene, so the nitro button comes back after every rewarded ad.
TEST_F(RewardedAdsTest, AWatchedAdPaysItsRewardOnceAndClosesCleanly) {
  InScene(kRace);
  for (const RewardCase& c : kRewardCases) {
    SCOPED_TRACE(std::string(RewardTypeName(c.type)));
    // The targets are shared by all rounds of the loop, so calls from the round before must be
    // cleared.
    targets.calls.clear();
    RequestAndOpen(c.type);
    EXPECT_TRUE(AdNetworkManager::RewardShowed);
    // App-open ads are held back while the rewarded ad is up and allowed again after it closes, so
    // that one does not follow straight on the other.
    EXPECT_FALSE(AdAndAnalyticsManager::AppOpenAllowed);
    runtime.RunSeconds(1.2f);  // the ad runs to its end and pays
    AdOverlay::PressClose();
    runtime.RunSeconds(1.2f);
    std::vector<std::string> expected = c.paid;
    expected.push_back("nitro button back");
    EXPECT_EQ(targets.calls, expected);
    EXPECT_EQ(hub->PendingReward(), RewardType::None);
    EXPECT_TRUE(AdAndAnalyticsManager::AppOpenAllowed);
    EXPECT_EQ(AdTimer::instance, nullptr);
  }
}

// Closing after 0.3 seconds falls short of the 1.2 seconds that earn a reward above. The pending
// type stays set, and the next request in the loop replaces it.
TEST_F(RewardedAdsTest, AnAdClosedEarlyPaysNothingAndKeepsThePendingReward) {
  InScene(kRace);
  for (RewardType type : {RewardType::Cash, RewardType::Nitro, RewardType::Engine}) {
    SCOPED_TRACE(std::string(RewardTypeName(type)));
    targets.calls.clear();
    RequestAndOpen(type);
    runtime.RunSeconds(0.3f);
    AdOverlay::PressClose();
    runtime.RunSeconds(1.2f);
    EXPECT_EQ(targets.calls, std::vector<std::string>{"nitro button back"});
    EXPECT_EQ(hub->PendingReward(), type);
  }
}

TEST_F(RewardedAdsTest, ALoadFailureEndsTheRequestAsAFailedShowDoes) {
  // Changes a copy of the present settings, so that just the mode differs when they are handed
  // back to the ad server.
  AdServerSettings noFill = LocalAdServer::Instance().Settings();
  noFill.mode = AdServerSettings::Mode::NoFill;
  LocalAdServer::Instance().SetSettings(noFill);
  InScene(kRace);
  for (RewardType type : {RewardType::Nitro, RewardType::Revive, RewardType::Cash}) {
    SCOPED_TRACE(std::string(RewardTypeName(type)));
    targets.calls.clear();
    hub->RequestRewardedAd(type);
    // The flag goes up with the request, before it is known whether an ad exists, so a failed load
    // has to lower it again.
    EXPECT_TRUE(AdNetworkManager::RewardShowed);
    runtime.RunSeconds(0.5f);
    EXPECT_FALSE(AdOverlay::IsShowing());
    EXPECT_EQ(AdTimer::instance, nullptr) << "the player does not wait for an ad that won't come";
    EXPECT_FALSE(AdNetworkManager::RewardShowed) << "the revive countdown goes on";
    EXPECT_EQ(targets.calls, std::vector<std::string>{"nitro button back"});
    runtime.RunSeconds(1.f);
    EXPECT_TRUE(AdAndAnalyticsManager::AppOpenAllowed);
  }
}

TEST_F(RewardedAdsTest, MenuNitroAnimatesFromTheMenuCardAndCashWithoutAnimationIsCredited) {
  InScene(kMenu);
  rewards->GrantMenuNitro();
  // In the menu the two nitros start from card 13, whereas the same reward in a race scene starts
  // from card 2.
  EXPECT_EQ(targets.calls, std::vector<std::string>{"shop nitro 2 from 13"});

  targets.cashAnimation = false;
  // With no animation to credit the cash, the grant adds it directly. Ten coins below the limit,
  // 1000 more must stop at the maximum instead of wrapping to a negative balance.
  PlayerProgress::Instance().SetCoins(std::numeric_limits<int>::max() - 10);
  rewards->GrantCash(1000);
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), std::numeric_limits<int>::max());
  PlayerProgress::Instance().SetCoins(5);
  rewards->GrantCash(-300);
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 5) << "a negative reward takes nothing";

  // With the scene's coin animation the animation credits the cash, once.
  GameObject::Create("Coins")->AddComponent<RewardedCoinAnimation>();
  targets.calls.clear();
  rewards->GrantCash(1000);
  // The total of 5 + 1000 is checked at once, without running a frame. A second credit from the
  // grant itself would give 2005.
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 1005);
  EXPECT_TRUE(targets.calls.empty());
}

TEST_F(RewardedAdsTest, TheReviveCountdownStandsStillWhileAnAdIsUnderWay) {
  InScene(kRace);
  GameEnd& continueScreen = *GameObject::Create("Continue")->AddComponent<GameEnd>();
  // With a continue screen attached, the revive reward has somewhere to go; without one it is
  // dropped, as in the table above.
  rewards->uIGameOverContinue = &continueScreen;
  AdSettings::Current().FreeReviveEnabled = 0;  // an early career level would revive at once
  runtime.RunFrames(1);                         // the screen starts before it offers anything
  int revived = 0;
  int declined = 0;
  continueScreen.OfferContinue(
      false, 0, false, nullptr, [&] { ++declined; }, [&] { ++revived; });
  runtime.RunUntil([&] { return continueScreen.IsOfferOpen(); }, 120);
  runtime.RunSeconds(1.f);
  // Taken after a second of countdown, so the comparison is made with a clock that was already
  // running.
  const float before = continueScreen.CountdownLeft();

  RequestAndOpen(RewardType::Revive);
  runtime.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(continueScreen.CountdownLeft(), before) << "stopped while the ad is on";

  runtime.RunSeconds(0.6f);  // the ad has run to its end and paid
  AdOverlay::PressClose();
  runtime.RunSeconds(0.2f);
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(declined, 0);

  // A second offer: the app-open flag holds the countdown, and it goes on once cleared.
  continueScreen.OfferContinue(
      false, 0, false, nullptr, [&] { ++declined; }, [&] { ++revived; });
  runtime.RunUntil([&] { return continueScreen.IsOfferOpen(); }, 120);
  EXPECT_FALSE(AdNetworkManager::RewardShowed) << "the offer clears it";
  // Raises the app-open flag by itself, with the rewarded flag down, to show that either one is
  // enough to stop the countdown.
  AdNetworkManager::DummycanShowAppOpenAd = true;
  const float held = continueScreen.CountdownLeft();
  runtime.RunSeconds(1.f);
  EXPECT_FLOAT_EQ(continueScreen.CountdownLeft(), held);
  AdNetworkManager::DummycanShowAppOpenAd = false;
  // Six seconds outlast what is left of the countdown, and running out counts as declining exactly
  // once.
  runtime.RunSeconds(6.f);
  EXPECT_EQ(declined, 1);
}

}  // namespace
}  // namespace vex::testing
