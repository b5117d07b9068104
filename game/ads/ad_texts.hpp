#pragma once

#include <string_view>

namespace vex::AdTexts {

// Stored keys of the ads layer and of what it reads.
inline constexpr std::string_view kSplashCounter = "ads.splashLaunches";
inline constexpr std::string_view kRateUsCounter = "ads.rateUsProgress";
inline constexpr std::string_view kRateUsStarted = "ads.rateUsStarted";
inline constexpr std::string_view kRated = "ads.rated";
// Kept by the end of a run: career levels cleared for the first time.
inline constexpr std::string_view kCompletedCareerLevels = "run.completedCareerLevels";
// Set by the end screens while a win or failure result is up (the pause and result buttons
// clear them).
inline constexpr std::string_view kWinResultShown = "vr_winResultShown";
inline constexpr std::string_view kFailResultShown = "vr_failureResultShown";
inline constexpr std::string_view kPlayedLevel = "ads.playedLevel";

// The privacy policy the settings and pause screens link to.
inline constexpr std::string_view kPrivacyPolicyAddress = "https://vexroad.example/privacy";

// Messages.
inline constexpr std::string_view kNoConnection = "No internet connection";
inline constexpr std::string_view kAdUnavailable = "No ad available right now";

}  // namespace vex::AdTexts
