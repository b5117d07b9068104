/*
 * Decides from two stored values, the day index and the time of the last claim, whether a reward
 * is due, and pays it. Claim runs the whole sequence: check the time, read the day, choose car or
 * currencies, pay, advance the day, stamp the time and save. The screen can ask for the state as
 * often as it likes, since only Claim moves the calendar on.
 */
#include "game/garage/daily_reward_calendar.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/wallet.hpp"

namespace vex {
namespace {

const std::string& DayKey() {
  return Texts::Get(GarageTexts::kDailyDayIndexKey);
}
const std::string& ClaimKey() {
  return Texts::Get(GarageTexts::kDailyLastClaimKey);
}

}  // namespace

bool DailyRewardCalendar::IsRewardDue() const {
  const std::string stored = KeyValueStore::Instance().GetString(ClaimKey());
  if (stored.empty()) return true;
  const std::optional<LocalDateTime> last = LocalDateTime::ParseInvariant(stored);
  if (!last) {
    // The finished text goes through "{}" so that braces inside the stored value are not read as
    // format fields.
    Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(GarageTexts::kBadClaimTime)), stored));
    return true;
  }
  // With 86400 seconds, a claim at 10:00 is due again at 10:00 the next day; one second earlier
  // gives 86399 and is refused.
  return LocalDateTime::SecondsBetween(*last, LocalDateTime::Now()) >= rewardTime;
}

int DailyRewardCalendar::DayIndex() const {
  KeyValueStore& store = KeyValueStore::Instance();
  const int day = store.GetInt(DayKey(), 0);
  if (day >= 0 && day < kDays) return day;
  Log::Warning("{}",
               fmt::format(fmt::runtime(Texts::Get(GarageTexts::kBadDayIndex)), day, kDays - 1));
  // Repairs the store even though the method is const: a stored 9 is logged, replaced by 0, and
  // not reported again on the next read.
  store.SetInt(DayKey(), 0);
  return 0;
}

DailySlotState DailyRewardCalendar::SlotState(int slot) const {
  const int day = DayIndex();
  if (slot == day) return DailySlotState::Current;
  return slot < day ? DailySlotState::Claimed : DailySlotState::Locked;
}

bool DailyRewardCalendar::FinalDayIsCar(const DailyRewardGarage& garage) const {
  return !garage.IsCarOwned(kCarRosterIndex);
}

int DailyRewardCalendar::AmountOf(const std::vector<int>& list, int day) const {
  // Guards only the upper end, so the day must not be negative; DayIndex guarantees that for
  // Claim.
  return day < static_cast<int>(list.size()) ? std::max(list[day], 0) : 0;
}

std::optional<DailyReward> DailyRewardCalendar::Claim(DailyRewardGarage& garage) {
  if (!IsRewardDue()) return std::nullopt;
  KeyValueStore& store = KeyValueStore::Instance();
  DailyReward reward;
  reward.day = DayIndex();
  // Once the car is owned, the last day falls through to the currency branch and pays its list
  // entries instead.
  reward.car = reward.day == kCarDay && FinalDayIsCar(garage);
  if (reward.car) {
    store.SetInt(Texts::Get(GarageTexts::kCarUnlockedKeyPrefix) + std::to_string(kCarRosterIndex),
                 1);
    garage.GrantCar(kCarRosterIndex);
  } else {
    reward.cash = AmountOf(coinList, reward.day);
    reward.gold = AmountOf(goldList, reward.day);
    PlayerProgress& progress = PlayerProgress::Instance();
    LifetimeStats& stats = progress.Stats();
    stats.SetTotalCoinsEarned(SaturatingAdd(stats.GetTotalCoinsEarned(), reward.cash));
    stats.SetTotalGoldEarned(SaturatingAdd(stats.GetTotalGoldEarned(), reward.gold));
    progress.SetCoins(SaturatingAdd(progress.GetCoins(), reward.cash));
    progress.SetGold(SaturatingAdd(progress.GetGold(), reward.gold));
    const std::string itemType = Texts::Get(GarageTexts::kDailyItemType);
    const std::string itemId = Texts::Get(GarageTexts::kDailyItemId) + std::to_string(reward.day);
    AdAndAnalyticsManager::EarnVirtualCurrency(Texts::Get(GarageTexts::kCashCurrency), reward.cash,
                                               itemType, itemId);
    AdAndAnalyticsManager::EarnVirtualCurrency(Texts::Get(GarageTexts::kGoldCurrency), reward.gold,
                                               itemType, itemId);
  }
  // Day 2 stores 3, and day 6 stores (6 + 1) % 7 = 0, which starts the calendar again.
  store.SetInt(DayKey(), (reward.day + 1) % kDays);
  // IsRewardDue parses this text with ParseInvariant, so both must keep the same format; an
  // unreadable time counts as due and would allow another claim at once.
  store.SetString(ClaimKey(), LocalDateTime::Now().ToInvariantString());
  store.Save();
  return reward;
}

}  // namespace vex
