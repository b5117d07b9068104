/*
 * Checks garage links with the real objects at both ends: a rewarded ad that adds nitro through
 * the menu shop, and a daily claim that grants a car through the workshop. In both, a small object
 * carries the references, GarageRewardTargets for the ads and WorkshopDailyRewards for the
 * calendar, and must be filled in before the reward is given.
 */
#include <gtest/gtest.h>

#include "game/ads/rewarded_ads_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/garage/daily_reward_calendar.hpp"
#include "game/garage/garage_reward_targets.hpp"
#include "game/garage/nitro_shop.hpp"
#include "game/garage/workshop_daily_rewards.hpp"
#include "tests/game/garage/workshop_fixture.hpp"

namespace vex::testing {
namespace {

class GarageLinksTest : public WorkshopTest {};

TEST_F(GarageLinksTest, AWatchedAdsNitroReachesTheMenuShop) {
  auto* ads = GameObject::Create("Ads")->AddComponent<RewardedAdsManager>();
  auto* shop = GameObject::Create("Shop")->AddComponent<NitroShop>();
  GarageRewardTargets targets;
  targets.nitroShop = Ref<NitroShop>(shop);
  ads->targets = &targets;
  runtime.Step();
  NitroStock& stock = NitroStock::Instance();
  // Changes the stock by the difference, which brings it to 5 whatever it held before. The reward
  // then adds 2.
  stock.Change(5 - stock.Count());
  ads->GrantMenuNitro();
  EXPECT_EQ(stock.Count(), 7);
  // The targets still hold their reference to the destroyed shop, so the second grant has to
  // notice that it is gone.
  Object::DestroyImmediate(&shop->GetGameObject());
  ads->GrantMenuNitro();
  EXPECT_EQ(stock.Count(), 7) << "no shop, no reward, no crash";
}

// The seventh day's car is the player's, with its unlocked flag, the moment it is claimed.
TEST_F(GarageLinksTest, TheDailyCarIsOwnedAndUnlockedWhenClaimed) {
  WorkshopDailyRewards garage;
  // The workshop and the browser are both set because the calendar's grant passes through this
  // object to the real screen.
  garage.workshop = Ref<CarWorkShopUi>(screen);
  garage.browser = &browser;
  DailyRewardCalendar calendar;
  KeyValueStore::Instance().SetInt(Texts::Get(GarageTexts::kDailyDayIndexKey), 6);
  ASSERT_TRUE(calendar.FinalDayIsCar(garage));
  const auto reward = calendar.Claim(garage);
  ASSERT_TRUE(reward && reward->car);
  EXPECT_TRUE(Record(DailyRewardCalendar::kCarRosterIndex).IsOwned());
  EXPECT_EQ(StoredInt(GarageTexts::kCarUnlockedKeyPrefix, DailyRewardCalendar::kCarRosterIndex), 1);
  // The car is owned now, so a later seventh day would pay currency.
  EXPECT_FALSE(calendar.FinalDayIsCar(garage));
  ReopenCopyOfStoreFile();
  EXPECT_TRUE(Record(DailyRewardCalendar::kCarRosterIndex).IsOwned());
  // A new calendar reads the reopened store: index 6 has wrapped round to 0.
  EXPECT_EQ(DailyRewardCalendar().DayIndex(), 0) << "the car and the next day are written together";
}

}  // namespace
}  // namespace vex::testing
