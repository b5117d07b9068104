/*
 * Checks what follows a run: the offer to continue, the doubled rewards, the time bonus, the count
 * of completed levels and the confetti of a win. One HUD object carries both the offer and the
 * results component, and the tests step the runtime by hand so that countdowns and delayed effects
 * advance. Outcomes are read from callback counters, the saved progress, the analytics log and the
 * current run result, a shared object that tests fill in before they open the results.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/analytics_log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/run_result.hpp"
#include "game/race/results/completion_marks.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class EndScreensTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GameObject* hud = GameObject::Create("HUD");
    end = hud->AddComponent<GameEnd>();
    results = hud->AddComponent<GameEndManager>();
    // One frame passes after both components are added and before a test calls them.
    runtime.Step();
  }

  Runtime runtime;
  GameEnd* end = nullptr;
  GameEndManager* results = nullptr;
};

TEST_F(EndScreensTest, ARefusedOfferDeclinesOnceAndItsCountdownStops) {
  int declines = 0;
  int revives = 0;
  // The last two arguments are the decline and the revive action; a test passes null for those it
  // does not watch.
  end->OfferContinue(
      false, 1, false, nullptr, [&] { ++declines; }, [&] { ++revives; });
  runtime.RunUntil([&] { return end->IsOfferOpen(); }, 10);
  end->OnRejectButtonClicked();
  // The condition never holds, so all 360 frames run. A countdown still alive after the rejection
  // would decline a second time in that span.
  runtime.RunUntil([] { return false; }, 60 * 6);  // past the end of the countdown
  EXPECT_EQ(declines, 1);
  EXPECT_EQ(revives, 0);
  end->OnRejectButtonClicked();  // the actions are gone: nothing runs
  EXPECT_EQ(declines, 1);
}

TEST_F(EndScreensTest, TheCountdownRunsOutIntoTheDeclineAfterFiveRealSeconds) {
  int declines = 0;
  end->OfferContinue(
      false, 1, false, nullptr, [&] { ++declines; }, nullptr);
  // The limit of 600 frames is twice the five seconds expected, so a late decline still shows up
  // in the countdown check and a missing one in the result.
  const bool declined = runtime.RunUntil([&] { return declines > 0; }, 60 * 10);
  EXPECT_TRUE(declined);
  EXPECT_NEAR(end->CountdownLeft(), 0.f, 1.f / 30.f);
}

TEST_F(EndScreensTest, ACoinReviveNeedsAPositivePriceAndEnoughCoins) {
  PlayerProgress& progress = PlayerProgress::Instance();
  struct Case {
    int price, coins;
    bool revives;
  };
  // 499 is one coin short of the price. A price of 0 would give the revive away and -5 would even
  // pay the player, so both are refused despite the full purse.
  for (const Case& c : {Case{500, 1000, true}, Case{500, 499, false}, Case{0, 1000, false},
                        Case{-5, 1000, false}}) {
    AdAndAnalyticsManager::reviveCoinPrice = c.price;
    progress.SetCoins(c.coins);
    int revives = 0;
    end->OfferContinue(false, 1, false, nullptr, nullptr, [&] { ++revives; });
    runtime.RunUntil([&] { return end->IsOfferOpen(); }, 10);
    EXPECT_EQ(end->ReviveCash(), c.revives) << c.price << "/" << c.coins;
    EXPECT_EQ(revives, c.revives ? 1 : 0);
    EXPECT_EQ(progress.GetCoins(), c.revives ? c.coins - c.price : c.coins) << "never negative";
    // Closes this case's offer before the loop makes the next one. The decline action is null
    // here, which the click has to tolerate.
    end->OnRejectButtonClicked();
  }
}

TEST_F(EndScreensTest, RewardsDoubleOncePerResultsAndTheTimeBonusFollowsTheSceneTime) {
  EXPECT_FALSE(results->DoubleRewards()) << "nothing to double before the results";
  RunResult::Current().totalCoins = 380;
  const int coins = PlayerProgress::Instance().GetCoins();
  results->ShowResults(1, 0.7f, 0.7f, 1, 0, nullptr);  // a career run: no time bonus
  // Reporting is switched on just before the doubling, whose event is counted below.
  AdAndAnalyticsManager::AnalyticsReady = true;
  Analytics::SetAnalyticsCollectionEnabled(true);
  EXPECT_TRUE(results->DoubleRewards());
  EXPECT_FALSE(results->DoubleRewards());
  EXPECT_EQ(RunResult::Current().totalCoins, 760);
  // Only the added half is credited: the run's total goes from 380 to 760, but the balance grows
  // by 380.
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), coins + 380);
  // The doubled coins are reported as earned, once.
  const auto events = AnalyticsLog::Find("main", "event");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, Analytics::kEventEarnVirtualCurrency);
  EXPECT_EQ(events[0].fields[Analytics::kParameterValue], 380);
  EXPECT_EQ(events[0].fields[Analytics::kParameterItemId], "double_reward");

  struct Case {
    float seconds;
    int bonus;
  };
  // The bonus does not simply grow with time: exactly 60 and exactly 300 seconds pay nothing,
  // although 45, 200 and 900 do.
  for (const Case& c : {Case{0.f, 0}, Case{45.f, 100}, Case{60.f, 0}, Case{200.f, 250},
                        Case{300.f, 0}, Case{900.f, 500}, Case{1300.f, 700}}) {
    EXPECT_EQ(GameEndManager::TimeBonus(c.seconds), c.bonus) << c.seconds;
  }
}

TEST_F(EndScreensTest, ALevelIsCountedOnceHoweverOftenItIsMarkedThroughTheResults) {
  EXPECT_EQ(CompletionMarks::HasRated(), 0);
  for (int i = 0; i < 2; ++i) {
    // MarkCompleted does not look for an earlier mark itself, so a caller has to ask IsMarked
    // first, as here, to count a level once.
    if (!CompletionMarks::IsMarked("L4")) CompletionMarks::MarkCompleted("L4");
  }
  EXPECT_EQ(CompletionMarks::CompletedCount(), 1);
  CompletionMarks::MarkCompleted("L4");
  EXPECT_EQ(CompletionMarks::CompletedCount(), 2) << "a direct second mark counts again";
}

// A won career level: confetti from 3 to 6 real seconds after the results open, and the level
// counted among those won only the first time it is won.
TEST_F(EndScreensTest, AWonLevelThrowsConfettiAndCountsAmongTheLevelsWonOnce) {
  LevelCatalog::Instance().SetCurrentMode(GameMode::CarrierMode);
  GameObject* confetti = GameObject::Create("Confetti");
  confetti->SetActive(false);
  results->confettiList.emplace_back(confetti);
  RunResult& result = RunResult::Current();
  // The second run wins the same level again: the confetti must return, while the stored count
  // stays at 1.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    result.won = true;
    result.levelNumber = 3;
    results->ShowResults(1, 0.7f, 0.7f, 1, 0, nullptr);
    // The three waits end at 2.9, 3.1 and 6.1 seconds after the results open, just outside, just
    // inside and just past the confetti's time.
    runtime.RunSeconds(2.9f);
    EXPECT_FALSE(confetti->IsActiveSelf());
    runtime.RunSeconds(0.2f);
    EXPECT_TRUE(confetti->IsActiveSelf());
    runtime.RunSeconds(3.f);
    EXPECT_FALSE(confetti->IsActiveSelf());
    EXPECT_EQ(KeyValueStore::Instance().GetInt(AdTexts::kCompletedCareerLevels), 1);
  }
  // A failed run throws none.
  result.won = false;
  results->ShowResults(1, 0.7f, 0.7f, 1, 0, nullptr);
  // Four seconds falls inside the 3 to 6 second window in which a win would show confetti.
  runtime.RunSeconds(4.f);
  EXPECT_FALSE(confetti->IsActiveSelf());
}

}  // namespace
}  // namespace vex
