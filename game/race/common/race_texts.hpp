#pragma once

#include <string_view>

namespace vex {

// Keys of the run's entries in the text table: layer names, object and resource names, storage
// keys and messages. The texts themselves are set in one place, RegisterRaceTexts, at start-up.
namespace RaceTexts {

inline constexpr std::string_view kLayerReflectionProbe = "layer.reflectionProbe";
inline constexpr std::string_view kLayerRoad = "layer.road";
inline constexpr std::string_view kLayerSideProbe = "layer.sideProbe";
inline constexpr std::string_view kLayerTraffic = "layer.traffic";
inline constexpr std::string_view kLayerPlayer = "layer.player";
inline constexpr std::string_view kLayerObstacle = "layer.obstacle";
inline constexpr std::string_view kLayerOvertakeZone = "layer.overtakeZone";
inline constexpr std::string_view kLayerGroundRoad = "layer.ground.road";
inline constexpr std::string_view kLayerGroundMarking = "layer.ground.marking";
inline constexpr std::string_view kLayerGroundLoose = "layer.ground.loose";

}  // namespace RaceTexts

// Fills the text table with the run's texts.
void RegisterRaceTexts();

}  // namespace vex
