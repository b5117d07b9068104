#pragma once

#include <string_view>

namespace vex {

// Keys of the workshop's entries in the text table: storage keys, analytics names, labels and
// log lines of the workshop, its paint shop, the purchase hints and the purchase celebration.
// The texts are set in RegisterWorkshopTexts at start-up.
namespace WorkshopTexts {

// Each followed by the car's roster index in decimal.
inline constexpr std::string_view kEngineMaxedKey = "key.engineMaxed";
inline constexpr std::string_view kBrakeMaxedKey = "key.brakeMaxed";
inline constexpr std::string_view kHandlingMaxedKey = "key.handlingMaxed";
inline constexpr std::string_view kAppliedBodyKey = "key.appliedBody";
inline constexpr std::string_view kAppliedRimKey = "key.appliedRim";
// Roster index, this text, slot number.
inline constexpr std::string_view kBodyUnlockKey = "key.bodyUnlock";
// This text, slot number (every car).
inline constexpr std::string_view kRimUnlockKey = "key.rimUnlock";

inline constexpr std::string_view kCarItemType = "analytics.carItemType";
inline constexpr std::string_view kCarItemId = "analytics.carItemId";
inline constexpr std::string_view kUpgradeItemType = "analytics.upgradeItemType";
inline constexpr std::string_view kEngineItemId = "analytics.engineItemId";
inline constexpr std::string_view kBrakeItemId = "analytics.brakeItemId";
inline constexpr std::string_view kHandlingItemId = "analytics.handlingItemId";
inline constexpr std::string_view kPaintItemType = "analytics.paintItemType";
inline constexpr std::string_view kBodyColorItemId = "analytics.bodyColorItemId";
inline constexpr std::string_view kRimColorItemId = "analytics.rimColorItemId";

inline constexpr std::string_view kPlusPrefix = "workshop.plusPrefix";
inline constexpr std::string_view kEngineUnit = "workshop.engineUnit";
inline constexpr std::string_view kBrakeUnit = "workshop.brakeUnit";
inline constexpr std::string_view kHandlingUnit = "workshop.handlingUnit";
inline constexpr std::string_view kLevelPrefix = "workshop.levelPrefix";
inline constexpr std::string_view kLevelSeparator = "workshop.levelSeparator";
inline constexpr std::string_view kPriceSuffix = "workshop.priceSuffix";
inline constexpr std::string_view kRideHeightUnit = "workshop.rideHeightUnit";
inline constexpr std::string_view kCamberUnit = "workshop.camberUnit";
inline constexpr std::string_view kNumberFormat = "workshop.numberFormat";
inline constexpr std::string_view kDecimalFormat = "workshop.decimalFormat";
inline constexpr std::string_view kCamberFormat = "workshop.camberFormat";
inline constexpr std::string_view kAccelerationFormat = "workshop.accelerationFormat";

// Names of the menu objects the garage's panels are attached to.
inline constexpr std::string_view kGarageButtonName = "object.garageButton";
inline constexpr std::string_view kDailyRewardButtonName = "object.dailyRewardButton";
inline constexpr std::string_view kButtonLabelName = "object.buttonLabel";

inline constexpr std::string_view kBuyAnimationLog = "log.buyAnimation";
inline constexpr std::string_view kBadAppliedSlot = "log.badAppliedSlot";

}  // namespace WorkshopTexts

void RegisterWorkshopTexts();

}  // namespace vex
