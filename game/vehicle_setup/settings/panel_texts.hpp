/*
 * Names the panel texts at compile time, so a misspelt constant fails to build instead of missing
 * in the table at run time. A panel looks up a key, then formats the text it gets with its current
 * value. RegisterPanelTexts supplies the texts and has to run before those lookups. The constants
 * are inline, so each file that includes them shares one definition.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the fixed texts of the package's telemetry and input override panels, its small UI
// helpers, the showroom, the vehicle selection and the demo scene switcher. Each line of the
// telemetry is a format with one value. RegisterPanelTexts fills them; RegisterPackageTexts
// calls it.
namespace PanelTexts {

inline constexpr std::string_view kTelemetryTemplate = "vehicle.prefab.telemetry";

// The wheel lines have their own key prefix in the last part, which keeps them apart from the
// vehicle's lines: kWheelRpm and kRpm, or kWheelTorque and kTorque, are different entries.
inline constexpr std::string_view kWheelName = "vehicle.telemetry.wheelName";
inline constexpr std::string_view kWheelRpm = "vehicle.telemetry.wheelRpm";
inline constexpr std::string_view kWheelTorque = "vehicle.telemetry.wheelTorque";
inline constexpr std::string_view kWheelBrake = "vehicle.telemetry.wheelBrake";
inline constexpr std::string_view kWheelForce = "vehicle.telemetry.wheelForce";
inline constexpr std::string_view kWheelAngle = "vehicle.telemetry.wheelAngle";
inline constexpr std::string_view kWheelSideways = "vehicle.telemetry.wheelSideways";
inline constexpr std::string_view kWheelForward = "vehicle.telemetry.wheelForward";
inline constexpr std::string_view kWheelGround = "vehicle.telemetry.wheelGround";

// Each aid has two alternative lines: a format that takes the state as a word, and a fixed line
// from the kNo... group below.
inline constexpr std::string_view kAbs = "vehicle.telemetry.abs";
inline constexpr std::string_view kEsp = "vehicle.telemetry.esp";
inline constexpr std::string_view kTcs = "vehicle.telemetry.tcs";
// Words to put into the kAbs, kEsp and kTcs formats, not lines of their own.
inline constexpr std::string_view kAidOn = "vehicle.telemetry.aidOn";
inline constexpr std::string_view kAidOff = "vehicle.telemetry.aidOff";
inline constexpr std::string_view kNoAbs = "vehicle.telemetry.noAbs";
inline constexpr std::string_view kNoEsp = "vehicle.telemetry.noEsp";
inline constexpr std::string_view kNoTcs = "vehicle.telemetry.noTcs";
inline constexpr std::string_view kWheelSpeed = "vehicle.telemetry.wheelSpeed";
inline constexpr std::string_view kSpeed = "vehicle.telemetry.speed";
inline constexpr std::string_view kRpm = "vehicle.telemetry.rpm";
inline constexpr std::string_view kGear = "vehicle.telemetry.gear";
// Used in place of kGear, not together with it, as their texts already hold the label and the
// letter.
inline constexpr std::string_view kGearNeutral = "vehicle.telemetry.gearNeutral";
inline constexpr std::string_view kGearReverse = "vehicle.telemetry.gearReverse";
inline constexpr std::string_view kTorque = "vehicle.telemetry.torque";
inline constexpr std::string_view kControllable = "vehicle.telemetry.controllable";
// Words for the value of kControllable, as in "Controllable: Yes".
inline constexpr std::string_view kYes = "vehicle.telemetry.yes";
inline constexpr std::string_view kNo = "vehicle.telemetry.no";
// The driver lines and the applied lines below form matching pairs for the same five inputs, with
// the same two decimals, so the two values can be compared directly. An input added to one group
// needs its partner in the other.
inline constexpr std::string_view kDriverThrottle = "vehicle.telemetry.driverThrottle";
inline constexpr std::string_view kDriverSteer = "vehicle.telemetry.driverSteer";
inline constexpr std::string_view kDriverBrake = "vehicle.telemetry.driverBrake";
inline constexpr std::string_view kDriverHandbrake = "vehicle.telemetry.driverHandbrake";
inline constexpr std::string_view kDriverClutch = "vehicle.telemetry.driverClutch";
inline constexpr std::string_view kAppliedThrottle = "vehicle.telemetry.appliedThrottle";
inline constexpr std::string_view kAppliedSteer = "vehicle.telemetry.appliedSteer";
inline constexpr std::string_view kAppliedBrake = "vehicle.telemetry.appliedBrake";
inline constexpr std::string_view kAppliedHandbrake = "vehicle.telemetry.appliedHandbrake";
inline constexpr std::string_view kAppliedClutch = "vehicle.telemetry.appliedClutch";

// A format with one value; kOverrideNoVehicle is a complete text without a placeholder.
inline constexpr std::string_view kOverrideStatus = "vehicle.override.status";
inline constexpr std::string_view kOverrideNoVehicle = "vehicle.override.noVehicle";
inline constexpr std::string_view kSliderValue = "vehicle.ui.sliderValue";

inline constexpr std::string_view kShowroomCameraNoTarget = "vehicle.log.showroomCameraNoTarget";
inline constexpr std::string_view kNoShowroom = "vehicle.log.noShowroom";
// The text behind this key is itself a key name, not wording for the screen. It takes two lookups
// to get from this constant to a stored value.
inline constexpr std::string_view kSelectedVehicleKey = "vehicle.key.selectedVehicle";
inline constexpr std::string_view kStoredSelectionRefused = "vehicle.log.storedSelectionRefused";
inline constexpr std::string_view kDemoVehicleRefused = "vehicle.log.demoVehicleRefused";
inline constexpr std::string_view kNoSceneSwitcher = "vehicle.log.noSceneSwitcher";

}  // namespace PanelTexts

// Sets the text of each key above; a key added here needs its own Set call there.
void RegisterPanelTexts();

}  // namespace vex
