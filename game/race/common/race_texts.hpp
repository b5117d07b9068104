#pragma once

#include <string>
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

inline constexpr std::string_view kWinterScene = "scene.winter";
inline constexpr std::string_view kWinterNightScene = "scene.winter.night";
inline constexpr std::string_view kIntermediateMarker = "resource.checkpointMarker";
inline constexpr std::string_view kFinalMarker = "resource.finishMarker";
inline constexpr std::string_view kMissingSegment = "road.missingSegment";
inline constexpr std::string_view kNoRoadSet = "road.noRoadSet";

inline constexpr std::string_view kCarReturnedTwice = "traffic.returnedTwice";
inline constexpr std::string_view kMissingTrafficTemplate = "traffic.missingTemplate";

// The key of the resource name of traffic car template `index` (0..22).
std::string TrafficTemplateKey(int index);

// The key of the name of segment kind `kind` of road set `set` (A, B, C or D).
std::string RoadKindKey(char set, int kind);

}  // namespace RaceTexts

// Fills the text table with the run's texts.
void RegisterRaceTexts();

}  // namespace vex
