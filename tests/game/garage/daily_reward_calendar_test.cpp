/*
 * Tests the seven-day reward cycle without a screen: whether a claim is due, what it pays and what
 * it leaves in the store. The calendar takes the day index and the last claim time from
 * KeyValueStore and compares that time with LocalDateTime, which the fixture replaces with a clock
 * it moves by hand. A successful claim pays through PlayerProgress, or grants the car through the
 * garage interface, then advances the day. Tests can therefore set up a state by writing the keys
 * directly.
 */
#include "game/garage/daily_reward_calendar.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/text_table.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

// Keeps ownership in a set and writes no stored key, so an unlocked flag found after a claim was
// written by the calendar itself.
class FakeGarage : public DailyRewardGarage {
 public:
  bool IsCarOwned(int rosterIndex) const override { return owned.count(rosterIndex) > 0; }
  void GrantCar(int rosterIndex) override { owned.insert(rosterIndex); }
  std::set<int> owned;
};

class DailyRewardCalendarTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The clock is fixed before a test asks whether a reward is due, so results do not depend on
    // the machine's date.
    SetClock(start);
    calendar.coinList = {100, 200, 300, 400, 500, 600, 700};
    calendar.goldList = {0, 1, 0, 2, 0, 3, 5};
    PlayerProgress::Instance().SetCoins(0);
    PlayerProgress::Instance().SetGold(0);
  }
  // The replaced clock is global state; left in place, it would carry over into the tests that run
  // next.
  void TearDown() override {
    LocalDateTime::SetNowForTests(std::nullopt);
    DataTest::TearDown();
  }
  void SetClock(const LocalDateTime& now) { LocalDateTime::SetNowForTests(now); }
  // Moves the fixture's own time along with the clock. SetClock by itself leaves now unchanged, so
  // steps made with Later add up while direct settings do not.
  void Later(double seconds) {
    now = now.AddSeconds(seconds);
    SetClock(now);
  }
  static int Coins() { return PlayerProgress::Instance().GetCoins(); }
  static int Gold() { return PlayerProgress::Instance().GetGold(); }
  static KeyValueStore& Store() { return KeyValueStore::Instance(); }

  // Must be declared before now, which is initialised from it.
  const LocalDateTime start{2026, 3, 1, 9, 0, 0};
  LocalDateTime now = start;
  DailyRewardCalendar calendar;
  FakeGarage garage;
};

// A week of claims, one a day: each pays its own day, and the seventh gives the car while the
// player does not own it.
TEST_F(DailyRewardCalendarTest, AWeekOfClaimsPaysEachDayAndTheCarOnTheSeventh) {
  EXPECT_TRUE(calendar.IsRewardDue()) << "a first launch has a reward due";
  EXPECT_EQ(calendar.SlotState(0), DailySlotState::Current);
  EXPECT_EQ(calendar.SlotState(1), DailySlotState::Locked);
  int expectedCoins = 0, expectedGold = 0;
  // Stops after six claims with the clock already on the seventh day. By then 100 + ... + 600 =
  // 2100 coins and 0 + 1 + 0 + 2 + 0 + 3 = 6 gold have been paid.
  for (int day = 0; day < 6; ++day) {
    const auto reward = calendar.Claim(garage);
    ASSERT_TRUE(reward) << "day " << day;
    EXPECT_EQ(reward->day, day);
    EXPECT_FALSE(reward->car);
    expectedCoins += calendar.coinList[day];
    expectedGold += calendar.goldList[day];
    EXPECT_EQ(Coins(), expectedCoins);
    EXPECT_EQ(Gold(), expectedGold);
    Later(86400);
  }
  EXPECT_EQ(calendar.SlotState(5), DailySlotState::Claimed);
  EXPECT_EQ(calendar.SlotState(6), DailySlotState::Current);
  EXPECT_TRUE(calendar.FinalDayIsCar(garage));
  const auto car = calendar.Claim(garage);
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->car);
  EXPECT_EQ(car->cash, 0);
  EXPECT_EQ(Coins(), expectedCoins) << "the car pays no currency";
  EXPECT_TRUE(garage.IsCarOwned(DailyRewardCalendar::kCarRosterIndex));
  EXPECT_EQ(Store().GetInt(Texts::Get(GarageTexts::kCarUnlockedKeyPrefix) + "3"), 1);
  EXPECT_EQ(calendar.DayIndex(), 0) << "after the seventh day the calendar starts again";
  // The lifetime totals match the six paid days, as the car day adds nothing to them.
  EXPECT_EQ(PlayerProgress::Instance().Stats().GetTotalCoinsEarned(), expectedCoins);
  EXPECT_EQ(PlayerProgress::Instance().Stats().GetTotalGoldEarned(), expectedGold);

  // The next round: the car is owned, so the seventh day pays its cash and gold.
  for (int day = 0; day < 6; ++day) {
    // The clock moves before the claim here because the car was claimed at the current time, so
    // nothing is due until a day has gone by.
    Later(86400);
    ASSERT_TRUE(calendar.Claim(garage));
  }
  Later(86400);
  EXPECT_FALSE(calendar.FinalDayIsCar(garage));
  const int before = Coins();
  const auto seventh = calendar.Claim(garage);
  ASSERT_TRUE(seventh);
  EXPECT_FALSE(seventh->car);
  EXPECT_EQ(Coins() - before, 700);
  EXPECT_EQ(seventh->gold, 5);
}

TEST_F(DailyRewardCalendarTest, AClaimIsRefusedUntilTheIntervalHasPassed) {
  ASSERT_TRUE(calendar.Claim(garage));
  const LocalDateTime claimed = now;
  struct Case {
    double secondsAfterClaim;
    bool due;
  };
  const Case cases[] = {
      {0, false},     {23 * 3600 + 59 * 60, false},
      {-3600, false},                          // the clock was set back before the claim
      {86400, true},  {3 * 86400 + 17, true},  // missed days
  };
  // The limit is 86400 seconds and is inclusive: 86340 is refused and 86400 is due. A negative
  // difference counts as not yet passed.
  for (const Case& c : cases) {
    SetClock(claimed.AddSeconds(c.secondsAfterClaim));
    EXPECT_EQ(calendar.IsRewardDue(), c.due) << c.secondsAfterClaim;
  }
  SetClock(claimed.AddSeconds(23 * 3600));
  const int coins = Coins();
  EXPECT_FALSE(calendar.Claim(garage)) << "a claim that is not due pays nothing";
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(calendar.DayIndex(), 1);

  // Three days on, the claim still pays index 1, the day that was waiting, and not a later one.
  SetClock(claimed.AddSeconds(3 * 86400 + 17));
  const auto reward = calendar.Claim(garage);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->day, 1) << "missed days cost nothing and skip nothing";
}

TEST_F(DailyRewardCalendarTest, BadStoredValuesFallBackAndAreRewritten) {
  const std::string dayKey = Texts::Get(GarageTexts::kDailyDayIndexKey);
  // Valid indexes are 0 to 6, so 7 is the first one past the end.
  for (int bad : {-1, 7, 1000}) {
    Store().SetInt(dayKey, bad);
    EXPECT_EQ(calendar.DayIndex(), 0) << bad;
    // The default of -5 tells a stored 0 from a key that is absent.
    EXPECT_EQ(Store().GetInt(dayKey, -5), 0) << "the key is rewritten";
  }
  Store().SetInt(dayKey, 99);
  Store().SetString(Texts::Get(GarageTexts::kDailyLastClaimKey), "yesterday-ish");
  EXPECT_TRUE(calendar.IsRewardDue()) << "an unreadable claim time counts as due";
  const auto reward = calendar.Claim(garage);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->day, 0);
  // Index 99 fell back to 0, so the first day's 100 is paid.
  EXPECT_EQ(Coins(), 100);
  EXPECT_FALSE(calendar.IsRewardDue()) << "the claim stored a readable time";
  EXPECT_GE(WarningsContaining("cannot be read"), 1);
}

// A calendar whose lists are short pays nothing for the missing days rather than reading
// past them.
TEST_F(DailyRewardCalendarTest, ShortListsPayNothingForMissingDays) {
  calendar.coinList = {50};
  calendar.goldList = {};
  // Index 4 lies past the single coin entry and the empty gold list. The claim still succeeds,
  // with amounts of 0.
  Store().SetInt(Texts::Get(GarageTexts::kDailyDayIndexKey), 4);
  const auto reward = calendar.Claim(garage);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->cash, 0);
  EXPECT_EQ(reward->gold, 0);
}

// Everything a claim changes is in the file when the claim returns: a game killed during the
// coin flight reopens with the reward paid and the next day waiting.
TEST_F(DailyRewardCalendarTest, AClaimIsInTheStoreWhenItReturns) {
  PlayerProgress::Instance().SetCoins(10);
  // Saving first clears changes left by the set-up, so a pending change found later would belong
  // to the claim.
  Store().Save();
  ASSERT_TRUE(calendar.Claim(garage));
  EXPECT_FALSE(Store().HasPendingChanges()) << "nothing waits for the frame end";
  Relaunch();
  // The 10 coins saved before plus the first day's 100. The checks after this cover the day index
  // and the claim time, which must have been saved along with the money.
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 110);
  EXPECT_EQ(calendar.DayIndex(), 1);
  EXPECT_FALSE(calendar.IsRewardDue());
}

}  // namespace
}  // namespace vex
