/*
 * Names the lookup keys of the customization texts and declares the function that registers the
 * wording behind them. A constant here is a key, not the text itself, so it has to go through the
 * table before it is shown, stored or compared. A new constant also needs its own Set call in
 * RegisterCustomizationTexts.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the customization's fixed texts (storage keys, resource and object names, property
// names, number formats and log lines) in the table of texts. RegisterCustomizationTexts fills
// them unless they are there; every customization class has it called before it needs one.
namespace CustomizationTexts {

// Its text marks a customizer that has no key of its own yet, and its presence in the table tells
// RegisterCustomizationTexts that the work is done.
inline constexpr std::string_view kLoadoutKey = "vehicle.customization.loadoutKey";
inline constexpr std::string_view kLoadoutKeySuffix = "vehicle.customization.loadoutKeySuffix";
// Leads to the suffix for a second storage entry, kept apart from the one that saving writes to.
inline constexpr std::string_view kUnreadableLoadoutSuffix =
    "vehicle.customization.unreadableLoadoutSuffix";
inline constexpr std::string_view kChangableWheelsResource =
    "vehicle.customization.changableWheelsResource";
inline constexpr std::string_view kColorProperty = "vehicle.customization.colorProperty";

inline constexpr std::string_view kEngineUpgradeName = "vehicle.customization.engineUpgradeName";
inline constexpr std::string_view kBrakeUpgradeName = "vehicle.customization.brakeUpgradeName";
inline constexpr std::string_view kHandlingUpgradeName =
    "vehicle.customization.handlingUpgradeName";
inline constexpr std::string_view kSpeedUpgradeName = "vehicle.customization.speedUpgradeName";
inline constexpr std::string_view kNitroUpgradeName = "vehicle.customization.nitroUpgradeName";
inline constexpr std::string_view kNeonName = "vehicle.customization.neonName";

// The two formats hold one placeholder each, so they take a single value.
inline constexpr std::string_view kLevelFormat = "vehicle.customization.levelFormat";
inline constexpr std::string_view kSliderValueFormat = "vehicle.customization.sliderValueFormat";

// The keys from here on lead to log lines with placeholders. The arguments at the logging call
// must match them in number and order.
inline constexpr std::string_view kNoCustomizer = "vehicle.customization.log.noCustomizer";
inline constexpr std::string_view kUnreadableLoadout =
    "vehicle.customization.log.unreadableLoadout";
inline constexpr std::string_view kSharedLoadoutKey = "vehicle.customization.log.sharedLoadoutKey";
inline constexpr std::string_view kNoEngine = "vehicle.customization.log.noEngine";
inline constexpr std::string_view kNoAxles = "vehicle.customization.log.noAxles";
inline constexpr std::string_view kNoStability = "vehicle.customization.log.noStability";
inline constexpr std::string_view kNoDifferential = "vehicle.customization.log.noDifferential";
inline constexpr std::string_view kNoAddons = "vehicle.customization.log.noAddons";
inline constexpr std::string_view kNoNitro = "vehicle.customization.log.noNitro";
inline constexpr std::string_view kPaintTargetWithoutMaterial =
    "vehicle.customization.log.paintTargetWithoutMaterial";
inline constexpr std::string_view kSpoilerWithoutRenderer =
    "vehicle.customization.log.spoilerWithoutRenderer";
// Takes two values, the spoiler and then the material slot.
inline constexpr std::string_view kSpoilerSlotMissing =
    "vehicle.customization.log.spoilerSlotMissing";
inline constexpr std::string_view kWheelEntryMissing =
    "vehicle.customization.log.wheelEntryMissing";

}  // namespace CustomizationTexts

// May be called any number of times: once kLoadoutKey is in the table, it returns and leaves the
// registered texts as they are.
void RegisterCustomizationTexts();

}  // namespace vex
