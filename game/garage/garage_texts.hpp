#pragma once

#include <string_view>

namespace vex {

// Keys of the garage's entries in the text table: storage keys, analytics names and log lines.
// The texts are set in RegisterGarageTexts at start-up.
namespace GarageTexts {

inline constexpr std::string_view kDailyDayIndexKey = "key.dailyDayIndex";
inline constexpr std::string_view kDailyLastClaimKey = "key.dailyLastClaim";
// Followed by the car's roster index in decimal.
inline constexpr std::string_view kCarUnlockedKeyPrefix = "key.carUnlocked";
// The rating the level chosen in the home menu asks for, which the home menu stores and the car
// offer compares with what the player's cars can reach.
inline constexpr std::string_view kChosenLevelRatingKey = "menu.key.chosenLevelRating";

inline constexpr std::string_view kDailyDayLabel = "daily.dayLabel";
inline constexpr std::string_view kDailyDaysLeft = "daily.daysLeft";
inline constexpr std::string_view kDailyLockedText = "daily.locked";
inline constexpr std::string_view kDailyClaimedText = "daily.claimed";
inline constexpr std::string_view kDailyCarDayText = "daily.carDay";
inline constexpr std::string_view kDailyTodayText = "daily.today";

inline constexpr std::string_view kCashCurrency = "currency.cash";
inline constexpr std::string_view kGoldCurrency = "currency.gold";
inline constexpr std::string_view kDailyItemType = "analytics.dailyItemType";
inline constexpr std::string_view kDailyItemId = "analytics.dailyItemId";
inline constexpr std::string_view kNitroOneItem = "analytics.nitroOne";
inline constexpr std::string_view kNitroRefillItem = "analytics.nitroRefill";
inline constexpr std::string_view kNitroItemId = "analytics.nitroItemId";
inline constexpr std::string_view kRewardedCashItemType = "analytics.rewardedCashItemType";

inline constexpr std::string_view kNitroFullMessage = "nitro.fullMessage";
inline constexpr std::string_view kNotEnoughGoldMessage = "nitro.notEnoughGold";
inline constexpr std::string_view kOneChargeLeftMessage = "nitro.oneChargeLeft";
inline constexpr std::string_view kNitroCountSuffix = "nitro.countSuffix";
inline constexpr std::string_view kNitroRefillFormat = "nitro.refillFormat";
inline constexpr std::string_view kNitroPriceFormat = "nitro.priceFormat";

inline constexpr std::string_view kCashSuffix = "cash.suffix";

inline constexpr std::string_view kBarSeparator = "bar.separator";
inline constexpr std::string_view kHandlingScaleFormat = "bar.handlingScaleFormat";

inline constexpr std::string_view kBadDayIndex = "log.badDayIndex";
inline constexpr std::string_view kBadClaimTime = "log.badClaimTime";
inline constexpr std::string_view kCashRewardClamped = "log.cashRewardClamped";

}  // namespace GarageTexts

void RegisterGarageTexts();

}  // namespace vex
