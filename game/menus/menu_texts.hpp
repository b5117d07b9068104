#pragma once

#include <string_view>

namespace vex {

// Keys of the home menu's entries in the text table: stored keys, labels and messages. The
// texts themselves are set in one place, RegisterMenuTexts, at start-up.
namespace MenuTexts {

inline constexpr std::string_view kEndlessChosenKey = "menu.key.endlessChosen";
inline constexpr std::string_view kTimedChosenKey = "menu.key.timedChosen";
inline constexpr std::string_view kEndlessUnlockShownKey = "menu.key.endlessUnlockShown";
inline constexpr std::string_view kTimedUnlockShownKey = "menu.key.timedUnlockShown";
inline constexpr std::string_view kEveningSeenKey = "menu.key.eveningSeen";
inline constexpr std::string_view kMidnightSeenKey = "menu.key.midnightSeen";
inline constexpr std::string_view kSelectedLevelNumberKey = "menu.key.selectedLevelNumber";
inline constexpr std::string_view kShownCashKey = "menu.key.shownCash";
inline constexpr std::string_view kShownGoldKey = "menu.key.shownGold";
inline constexpr std::string_view kShownObjectiveKey = "menu.key.shownObjective";
inline constexpr std::string_view kQualityKey = "menu.key.quality";
inline constexpr std::string_view kQualityDetectedKey = "menu.key.qualityDetected";
inline constexpr std::string_view kPercentSuffix = "menu.percentSuffix";
inline constexpr std::string_view kMusicMutedKey = "menu.key.musicMuted";
inline constexpr std::string_view kFrameRateTitle = "menu.frameRateTitle";
inline constexpr std::string_view kFrameRateSuffix = "menu.frameRateSuffix";

inline constexpr std::string_view kLevelLabelPrefix = "menu.levelLabelPrefix";
inline constexpr std::string_view kLevelEventPrefix = "menu.levelEventPrefix";
inline constexpr std::string_view kLevelPercentSuffix = "menu.levelPercentSuffix";
inline constexpr std::string_view kLevelNumberLead = "menu.levelNumberLead";
inline constexpr std::string_view kValuePrefix = "menu.valuePrefix";
inline constexpr std::string_view kCashSuffix = "menu.cashSuffix";
inline constexpr std::string_view kGoldSuffix = "menu.goldSuffix";
inline constexpr std::string_view kDistancePrefix = "menu.distancePrefix";
inline constexpr std::string_view kDistanceSuffix = "menu.distanceSuffix";
inline constexpr std::string_view kPointsPrefix = "menu.pointsPrefix";
inline constexpr std::string_view kObjectiveCheckpoint = "menu.objective.checkpoint";
inline constexpr std::string_view kObjectiveTimeLimit = "menu.objective.timeLimit";
inline constexpr std::string_view kObjectiveOvertake = "menu.objective.overtake";
inline constexpr std::string_view kObjectivePointZone = "menu.objective.pointZone";
inline constexpr std::string_view kLoadingText = "menu.loading";
inline constexpr std::string_view kReadyText = "menu.ready";
inline constexpr std::string_view kTimeOfDayPrompt = "menu.timeOfDayPrompt";
inline constexpr std::string_view kOpensAtModeSelect = "menu.opensAtModeSelect";
inline constexpr std::string_view kCashLog = "menu.cashLog";
inline constexpr std::string_view kOutOfRange = "menu.storedOutOfRange";
// The developer's shortcuts: the winter road's night scene, and a level field not holding a number.
inline constexpr std::string_view kWinterNightScene = "scene.winter.night";
inline constexpr std::string_view kCheatLevelNotANumber = "menu.cheatLevelNotANumber";
// Where the more-games button leads when the hub holds no link of its own.
inline constexpr std::string_view kMoreGamesFallback = "menu.moreGamesFallback";
// The plate of a locked mode or time of day: the level number that opens it.
inline constexpr std::string_view kUnlocksAtLevel = "menu.unlocksAtLevel";
// The template of the cross-promotion pop-up.
inline constexpr std::string_view kCrossPromoPopupPrefab = "prefab.crossPromoPopup";

}  // namespace MenuTexts

void RegisterMenuTexts();

}  // namespace vex
