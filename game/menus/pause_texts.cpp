/*
 * Fills the text table with the storage names and display strings that other code looks up by key,
 * so it has to run before the first of those lookups.
 */
#include "game/menus/pause_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterPauseTexts() {
  using namespace PauseTexts;
  // The vr_ values are names of stored entries: after renaming one, a value saved under the old
  // name is no longer found.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kFailureResultShownKey, "vr_failureResultShown"},
      {kWinResultShownKey, "vr_winResultShown"},
      {kHomeReturnPanelKey, "vr_homeReturnPanel"},
      {kAutomaticThrottleKey, "vr_automaticThrottle"},
      {kBloodKey, "vr_blood"},
      {kMirrorsKey, "vr_mirrors"},
      {kPercentSuffix, "%"},
      {kControlChosenKey, "vr_controlChosen"},
      {kControlNotChosen, "none"},
      {kControlChosen, "chosen"},
      {kCareerResult, "CAREER RESULT"},
      {kOtherModesResult, "RUN RESULT"},
      {kRewardSuffix, " CASH"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
