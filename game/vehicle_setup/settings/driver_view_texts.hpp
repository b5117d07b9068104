#pragma once

#include <string_view>

namespace vex {

// Keys of the fixed texts of the package's cameras, AI driver, recorder and player car monitor
// (object names, the AI's tag and detection layer, log lines). RegisterDriverViewTexts fills
// them; RegisterVehicleTexts calls it.
namespace VehicleTexts {

inline constexpr std::string_view kCameraPivotName = "vehicle.object.cameraPivot";
inline constexpr std::string_view kInertiaPivotName = "vehicle.object.cameraInertiaPivot";
inline constexpr std::string_view kHoodCameraNoVehiclePrefix = "vehicle.log.hoodCameraNoVehicle1";
inline constexpr std::string_view kHoodCameraNoVehicleSuffix = "vehicle.log.hoodCameraNoVehicle2";

inline constexpr std::string_view kAIAgentName = "vehicle.object.aiAgent";
inline constexpr std::string_view kAITargetTag = "vehicle.tag.aiTarget";
inline constexpr std::string_view kDetectionLayer = "vehicle.layer.detection";
inline constexpr std::string_view kDemoCircuitLayer = "vehicle.layer.demoCircuit";
inline constexpr std::string_view kAINoWaypointsContainer = "vehicle.log.aiNoWaypointsContainer";
inline constexpr std::string_view kAIEmptyRoute = "vehicle.log.aiEmptyRoute";

inline constexpr std::string_view kRecordsResource = "vehicle.recordsResource";
inline constexpr std::string_view kDefaultRecordName = "vehicle.recorder.defaultName";
inline constexpr std::string_view kRecordNameSeparator = "vehicle.recorder.nameSeparator";
inline constexpr std::string_view kRecordSaved = "vehicle.log.recordSaved";
inline constexpr std::string_view kRecordPlaying = "vehicle.log.recordPlaying";
inline constexpr std::string_view kInformerRecordingOn = "vehicle.informer.recordingOn";
inline constexpr std::string_view kInformerRecordingOff = "vehicle.informer.recordingOff";
inline constexpr std::string_view kInformerReplayOn = "vehicle.informer.replayOn";
inline constexpr std::string_view kInformerReplayOff = "vehicle.informer.replayOff";

}  // namespace VehicleTexts

void RegisterDriverViewTexts();

}  // namespace vex
