#pragma once

#include <string_view>

namespace vex {

// Keys of the car browser's, the garage hand-off's and the garage scene's entries in the text
// table: storage keys, fixed labels, pop-up texts, object names and log lines. The texts are set
// in RegisterGarageBrowserTexts at start-up.
namespace GarageBrowserTexts {

// Storage keys. Per-car keys are followed by the car's roster index in decimal.
inline constexpr std::string_view kPrDefaultsWrittenKey = "key.prDefaultsWritten";
inline constexpr std::string_view kEngineMaxedKeyPrefix = "key.engineMaxed";
inline constexpr std::string_view kBrakeMaxedKeyPrefix = "key.brakeMaxed";
inline constexpr std::string_view kHandlingMaxedKeyPrefix = "key.handlingMaxed";
inline constexpr std::string_view kNewCarPopupShownKeyPrefix = "key.newCarPopupShown";
inline constexpr std::string_view kRunsSinceSuggestionKey = "key.runsSinceUpgradeSuggestion";
inline constexpr std::string_view kLastRacedCarKey = "key.lastRacedCar";
inline constexpr std::string_view kHandOffCarKey = "key.garageHandOffCar";
inline constexpr std::string_view kOpenUpgradeTabKey = "key.garageOpenUpgradeTab";

inline constexpr std::string_view kWheelsSuffix = "garage.wheelsSuffix";
inline constexpr std::string_view kOwnedSeparator = "garage.ownedSeparator";
inline constexpr std::string_view kVersionPrefix = "garage.versionPrefix";

// The end-of-run pop-up.
inline constexpr std::string_view kNewCarTitle = "offer.newCarTitle";
inline constexpr std::string_view kNewCarCongrats = "offer.newCarCongrats";
inline constexpr std::string_view kNewCarButton = "offer.newCarButton";
inline constexpr std::string_view kUpgradeTitle = "offer.upgradeTitle";
inline constexpr std::string_view kUpgradeCongrats = "offer.upgradeCongrats";
inline constexpr std::string_view kUpgradeButton = "offer.upgradeButton";
inline constexpr std::string_view kUpgradeCarName = "offer.upgradeCarName";

// Objects of the garage scene.
inline constexpr std::string_view kGarageRootName = "name.garageRoot";
inline constexpr std::string_view kCarRigName = "name.garageCarRig";
inline constexpr std::string_view kCarHolderName = "name.garageCarHolder";
inline constexpr std::string_view kCameraRigName = "name.garageCameraRig";
inline constexpr std::string_view kCameraName = "name.garageCamera";

inline constexpr std::string_view kBadHandOff = "log.badGarageHandOff";
inline constexpr std::string_view kBadLastRacedCar = "log.badLastRacedCar";

}  // namespace GarageBrowserTexts

void RegisterGarageBrowserTexts();

}  // namespace vex
