#pragma once

#include <string_view>

namespace vex {

// Keys of the pause panel's and the in-race buttons' entries in the text table (storage keys
// and texts), set in RegisterPauseTexts at start-up.
namespace PauseTexts {

inline constexpr std::string_view kFailureResultShownKey = "key.failureResultShown";
inline constexpr std::string_view kWinResultShownKey = "key.winResultShown";
// Left by the result buttons for the home menu: 2 opens the mode selection, 0 the home panel.
inline constexpr std::string_view kHomeReturnPanelKey = "key.homeReturnPanel";
inline constexpr std::string_view kAutomaticThrottleKey = "key.automaticThrottleSwitch";
inline constexpr std::string_view kBloodKey = "key.bloodSwitch";
inline constexpr std::string_view kMirrorsKey = "key.mirrorsSwitch";
inline constexpr std::string_view kPercentSuffix = "pause.percentSuffix";
inline constexpr std::string_view kControlChosenKey = "key.controlChosen";
inline constexpr std::string_view kControlNotChosen = "pause.controlNotChosen";
inline constexpr std::string_view kControlChosen = "pause.controlChosen";
inline constexpr std::string_view kCareerResult = "result.career";
inline constexpr std::string_view kOtherModesResult = "result.otherModes";
inline constexpr std::string_view kRewardSuffix = "result.rewardSuffix";

}  // namespace PauseTexts

void RegisterPauseTexts();

}  // namespace vex
