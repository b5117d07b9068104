#include "game/menus/menu_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterMenuTexts() {
  using namespace MenuTexts;
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kEndlessChosenKey, "EndlessChosenState"},
      {kTimedChosenKey, "TimedChosenState"},
      {kEndlessUnlockShownKey, "EndlessUnlockShown"},
      {kTimedUnlockShownKey, "TimedUnlockShown"},
      {kEveningSeenKey, "EveningSeen"},
      {kMidnightSeenKey, "MidnightSeen"},
      {kSelectedLevelNumberKey, "SelectedLevelNumber"},
      {kShownCashKey, "ShownLevelCash"},
      {kShownGoldKey, "ShownLevelGold"},
      {kShownObjectiveKey, "ShownLevelObjective"},
      {kQualityKey, "GraphicsQuality"},
      {kQualityDetectedKey, "GraphicsQualityDetected"},
      {kPercentSuffix, "%"},
      {kMusicMutedKey, "musicMuted"},
      {kFrameRateTitle, "FrameRate"},
      {kFrameRateSuffix, " FPS"},
      {kLevelLabelPrefix, "Level_"},
      {kLevelEventPrefix, "Select_"},
      {kLevelPercentSuffix, "/100"},
      {kLevelNumberLead, "0"},
      {kValuePrefix, "+"},
      {kCashSuffix, " CASH"},
      {kGoldSuffix, " GOLD"},
      {kDistancePrefix, "BEST: "},
      {kDistanceSuffix, " KM"},
      {kPointsPrefix, "POINTS: "},
      {kObjectiveCheckpoint, "REACH THE CHECKPOINTS"},
      {kObjectiveTimeLimit, "BEAT THE CLOCK"},
      {kObjectiveOvertake, "OVERTAKE THE TRAFFIC"},
      {kObjectivePointZone, "SCORE IN THE ZONE"},
      {kLoadingText, "LOADING..."},
      {kReadyText, "READY"},
      {kTimeOfDayPrompt, "PICK A TIME OF DAY FIRST"},
      {kOpensAtModeSelect, "home menu opens at the mode selection"},
      {kCashLog, "home menu shows cash, log {}"},
      {kOutOfRange, "stored {} = {} is out of range; {} is used"},
      {kWinterNightScene, "Winter Night"},
      {kCheatLevelNotANumber, "the level field holds \"{}\", which is no level number"},
      {kMoreGamesFallback, "https://vexroad.example/games"},
      {kUnlocksAtLevel, "LEVEL {}"},
      {kCrossPromoPopupPrefab, "CrossPromoPopup"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
