/*
 * Names the vehicle texts by key and turns a keyed text into a log line. Code refers to a text
 * through a constant, RegisterVehicleTexts stores the wording under that constant, and
 * LogVehicleText looks the wording up again and fills it. The registration therefore has to run
 * before the first log call that uses one of these keys.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"

namespace vex {

// Keys of the vehicle package's fixed texts (resource, object and axis names, log lines) in the
// table of texts. RegisterVehicleTexts fills them; it may be called more than once.
namespace VehicleTexts {

// A key must differ from the others, since two constants with equal text would share one table
// entry. A new constant also needs its own Set line in RegisterVehicleTexts, or nothing is stored
// under it. The views point at string literals, which live as long as the program, and being
// constexpr they are ready even during static initialization.
inline constexpr std::string_view kSettingsResource = "vehicle.settingsResource";
inline constexpr std::string_view kGroundMaterialsResource = "vehicle.groundMaterialsResource";
inline constexpr std::string_view kDefaultBehaviorName = "vehicle.defaultBehaviorName";
inline constexpr std::string_view kVehicleLayer = "vehicle.layer.vehicle";
inline constexpr std::string_view kWheelColliderLayer = "vehicle.layer.wheelCollider";
inline constexpr std::string_view kDetachablePartLayer = "vehicle.layer.detachablePart";
inline constexpr std::string_view kPropLayer = "vehicle.layer.prop";

inline constexpr std::string_view kCenterOfMassName = "vehicle.object.centerOfMass";
inline constexpr std::string_view kBodyTiltAnchorName = "vehicle.object.bodyTiltAnchor";
inline constexpr std::string_view kWheelPivotPrefix = "vehicle.object.wheelPivotPrefix";
inline constexpr std::string_view kAudioContainerName = "vehicle.object.audioContainer";
inline constexpr std::string_view kSkidSoundName = "vehicle.object.skidSound";

inline constexpr std::string_view kThrottleAxis = "vehicle.axis.throttle";
inline constexpr std::string_view kBrakeAxis = "vehicle.axis.brake";
inline constexpr std::string_view kSteerAxis = "vehicle.axis.steer";
inline constexpr std::string_view kClutchAxis = "vehicle.axis.clutch";
inline constexpr std::string_view kHandbrakeAxis = "vehicle.axis.handbrake";
inline constexpr std::string_view kNitroAxis = "vehicle.axis.nitro";
inline constexpr std::string_view kLookXAxis = "vehicle.axis.lookX";
inline constexpr std::string_view kLookYAxis = "vehicle.axis.lookY";

// Wording that contains {} fixes how many arguments a log call must pass; the key alone does not
// show this, so check the registered text before adding a call.
inline constexpr std::string_view kNoControllerPrefix = "vehicle.log.noControllerPrefix";
inline constexpr std::string_view kNoControllerSuffix = "vehicle.log.noControllerSuffix";
inline constexpr std::string_view kNoWheelModel = "vehicle.log.noWheelModel";
inline constexpr std::string_view kSettingsMissing = "vehicle.log.settingsMissing";
inline constexpr std::string_view kGroundMaterialsMissing = "vehicle.log.groundMaterialsMissing";
inline constexpr std::string_view kSettingOutOfRange = "vehicle.log.settingOutOfRange";
inline constexpr std::string_view kGroundEntryOutOfRange = "vehicle.log.groundEntryOutOfRange";
inline constexpr std::string_view kBehaviorIndexRefused = "vehicle.log.behaviorIndexRefused";
inline constexpr std::string_view kGearCountRefused = "vehicle.log.gearCountRefused";
inline constexpr std::string_view kTerrainWithoutData = "vehicle.log.terrainWithoutData";
inline constexpr std::string_view kNoMultithreading = "vehicle.log.noMultithreading";
inline constexpr std::string_view kDuplicateInputManager = "vehicle.log.duplicateInputManager";
inline constexpr std::string_view kInformerCommand = "vehicle.informer.command";
inline constexpr std::string_view kInformerStartEngine = "vehicle.informer.startEngine";
inline constexpr std::string_view kInformerStopEngine = "vehicle.informer.stopEngine";
inline constexpr std::string_view kInformerSteeringHelper = "vehicle.informer.steeringHelper";
inline constexpr std::string_view kInformerTractionHelper = "vehicle.informer.tractionHelper";
inline constexpr std::string_view kInformerAngularDragHelper = "vehicle.informer.angularDragHelper";
inline constexpr std::string_view kInformerABS = "vehicle.informer.aBS";
inline constexpr std::string_view kInformerESP = "vehicle.informer.eSP";
inline constexpr std::string_view kInformerTCS = "vehicle.informer.tCS";
inline constexpr std::string_view kInformerGearUp = "vehicle.informer.gearUp";
inline constexpr std::string_view kInformerGearDown = "vehicle.informer.gearDown";
inline constexpr std::string_view kInformerGear = "vehicle.informer.gear";
inline constexpr std::string_view kInformerNeutral = "vehicle.informer.neutral";
inline constexpr std::string_view kInformerTransmission = "vehicle.informer.transmission";
inline constexpr std::string_view kInformerAutomaticGear = "vehicle.informer.automaticGear";

}  // namespace VehicleTexts

// Call it before reading a text by one of the keys above; declaring a key does not put a text in
// the table.
void RegisterVehicleTexts();

// Writes one log line from the text under `key`, filled with `args` in its {} places.
template <class... Args>
void LogVehicleText(LogLevel level, std::string_view key, const Object* context, Args&&... args) {
  // The pattern is known only at run time, hence fmt::runtime, which switches off the compile-time
  // check of the format string. A placeholder without an argument then throws fmt::format_error
  // when the line is logged, while surplus arguments are ignored. With kTerrainWithoutData and
  // "Hill" the result is "Terrain Hill has no terrain data; wheels ignore it." The line is
  // formatted before Log::Write is entered, so that cost is paid whatever the level.
  Log::Write(level, fmt::format(fmt::runtime(Texts::Get(key)), std::forward<Args>(args)...),
             context);
}

}  // namespace vex
