#pragma once

#include <string_view>

namespace vex {

// Keys of the replays' entries in the text table; RegisterReplayTexts sets them. The child
// names are those that car templates use for the parts a replay or display copy drops.
namespace ReplayTexts {

inline constexpr std::string_view kGhostColourProperty = "replay.property.ghostColour";
inline constexpr std::string_view kDisplayStripA = "replay.child.displayStripA";
inline constexpr std::string_view kDisplayStripB = "replay.child.displayStripB";
inline constexpr std::string_view kWheelsChild = "replay.child.wheels";
inline constexpr std::string_view kWheelFrontLeft = "replay.child.wheelFrontLeft";
inline constexpr std::string_view kWheelFrontRight = "replay.child.wheelFrontRight";
inline constexpr std::string_view kWheelRearLeft = "replay.child.wheelRearLeft";
inline constexpr std::string_view kWheelRearRight = "replay.child.wheelRearRight";
inline constexpr std::string_view kReplayStripA = "replay.child.replayStripA";
inline constexpr std::string_view kReplayStripB = "replay.child.replayStripB";
inline constexpr std::string_view kReplayStripC = "replay.child.replayStripC";
inline constexpr std::string_view kReplayStripD = "replay.child.replayStripD";
inline constexpr std::string_view kReplayStripE = "replay.child.replayStripE";
inline constexpr std::string_view kCockpitChild = "replay.child.cockpit";
inline constexpr std::string_view kCockpitLayer = "replay.layer.cockpit";
inline constexpr std::string_view kReplaySuffix = "replay.suffix";

}  // namespace ReplayTexts

void RegisterReplayTexts();

}  // namespace vex
