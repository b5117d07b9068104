#pragma once

#include <string_view>

namespace vex {

// Keys of the replays' entries in the text table; RegisterReplayTexts sets them.
namespace ReplayTexts {

inline constexpr std::string_view kGhostColourProperty = "replay.property.ghostColour";

}  // namespace ReplayTexts

void RegisterReplayTexts();

}  // namespace vex
