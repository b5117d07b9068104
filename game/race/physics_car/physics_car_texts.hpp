/*
 * Holds the lookup keys through which the physical car's code reaches its texts, so that the code
 * filling the table and the code reading it agree on the spelling. The constants are keys and not
 * the texts themselves, which are paired with them in RegisterPhysicsCarTexts.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the physical car's and its replays' entries in the text table;
// RegisterPhysicsCarTexts sets them.
namespace PhysicsCarTexts {

// Its text is a property name and not a label for display, so rewording it would change which
// property is addressed.
inline constexpr std::string_view kEmissionProperty = "physicsCar.property.emission";
// ReplayRecorder writes the texts of these three header keys into groups 1 to 3 of a finished
// recording.
inline constexpr std::string_view kRecordingHeader1 = "physicsCar.replay.header1";
inline constexpr std::string_view kRecordingHeader2 = "physicsCar.replay.header2";
inline constexpr std::string_view kRecordingHeader3 = "physicsCar.replay.header3";
// Labels of the car's debug overlay.
inline constexpr std::string_view kOverlayEngineTorque = "physicsCar.overlay.engineTorque";
inline constexpr std::string_view kOverlayInertiaTorque = "physicsCar.overlay.inertiaTorque";
inline constexpr std::string_view kOverlayEngineBraking = "physicsCar.overlay.engineBraking";
inline constexpr std::string_view kOverlaySpeed = "physicsCar.overlay.speed";
inline constexpr std::string_view kOverlayFrontWheels = "physicsCar.overlay.frontWheels";
inline constexpr std::string_view kOverlayRearWheels = "physicsCar.overlay.rearWheels";
inline constexpr std::string_view kOverlayRpm = "physicsCar.overlay.rpm";
inline constexpr std::string_view kOverlayMotorTorque = "physicsCar.overlay.motorTorque";
inline constexpr std::string_view kOverlayBrakeTorque = "physicsCar.overlay.brakeTorque";
inline constexpr std::string_view kOverlaySideSlip = "physicsCar.overlay.sideSlip";
inline constexpr std::string_view kOverlayForwardSlip = "physicsCar.overlay.forwardSlip";
inline constexpr std::string_view kOverlayGroundForce = "physicsCar.overlay.groundForce";
inline constexpr std::string_view kOverlayPedals = "physicsCar.overlay.pedals";

}  // namespace PhysicsCarTexts

// Call this before a recording is finished, because the header texts are read from the table at
// that moment.
void RegisterPhysicsCarTexts();

}  // namespace vex
