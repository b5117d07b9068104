/*
 * Fills the text table with the garage's storage names, labels, analytics names, message formats
 * and log lines. A single pass over a constant list stores them by key, and it has to run before a
 * screen or a purchase looks one up. GaragePurchase::Pay, for example, reads its currency names
 * from here.
 */
#include "game/garage/garage_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterGarageTexts() {
  using namespace GarageTexts;
  // Formats must keep their placeholders in number and order, as the callers supply the values.
  // The handling format rounds to two decimals, so 1.256 shows as 1.26. The 10 in the nitro count
  // suffix is fixed text and does not follow a change of the stock's size.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kDailyDayIndexKey, "vr_dailyDayIndex"},
      {kDailyLastClaimKey, "vr_dailyLastClaim"},
      {kCarUnlockedKeyPrefix, "vr_carUnlocked"},
      {kChosenLevelRatingKey, "ChosenLevelRequiredRating"},
      {kDailyDayLabel, "Day "},
      {kDailyDaysLeft, " days to the car"},
      {kDailyLockedText, "LOCKED"},
      {kDailyClaimedText, "CLAIMED"},
      {kDailyCarDayText, "CLAIM THE CAR"},
      {kDailyTodayText, "CLAIM TODAY"},
      {kCashCurrency, "Cash"},
      {kGoldCurrency, "Gold"},
      {kDailyItemType, "DailyReward"},
      {kDailyItemId, "Day"},
      {kNitroOneItem, "NitroOne"},
      {kNitroRefillItem, "NitroRefill"},
      {kNitroItemId, "Nitro"},
      {kRewardedCashItemType, "RewardedCash"},
      {kNitroFullMessage, "Your nitro stock is full"},
      {kNotEnoughGoldMessage, "Not enough gold"},
      {kOneChargeLeftMessage, "Only one charge left to fill: buy it for 1 gold"},
      {kNitroCountSuffix, "/10"},
      {kNitroRefillFormat, "Fill up: +{} nitro"},
      {kNitroPriceFormat, "{} gold"},
      {kCashSuffix, " $"},
      {kBarSeparator, "/"},
      {kHandlingScaleFormat, "{:.2f}"},
      {kBadDayIndex, "stored daily reward day {} is outside 0..{}; starting again at day 1"},
      {kBadClaimTime, "stored daily reward claim time '{}' cannot be read; the reward is due"},
      {kCashRewardClamped, "cash reward {} is outside 0..{}; paying {}"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
