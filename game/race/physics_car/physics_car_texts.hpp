#pragma once

#include <string_view>

namespace vex {

// Keys of the physical car's and its replays' entries in the text table;
// RegisterPhysicsCarTexts sets them.
namespace PhysicsCarTexts {

inline constexpr std::string_view kEmissionProperty = "physicsCar.property.emission";
inline constexpr std::string_view kRecordingHeader1 = "physicsCar.replay.header1";
inline constexpr std::string_view kRecordingHeader2 = "physicsCar.replay.header2";
inline constexpr std::string_view kRecordingHeader3 = "physicsCar.replay.header3";

}  // namespace PhysicsCarTexts

void RegisterPhysicsCarTexts();

}  // namespace vex
