/*
 * Names the text-table entries that the driving code looks up, so a call site passes a constant to
 * Texts::Get and receives the real string. A constant holds only the lookup name, not the storage
 * key, pattern or caption itself.
 */
#pragma once

#include <string_view>

namespace vex {

// Keys of the driving controls' and HUD's entries in the text table: storage keys, number
// formats and messages. The texts are set in RegisterDrivingUiTexts at start-up.
namespace DrivingUiTexts {

// Storing a record takes two lookups: the text table turns this name into the storage key, and the
// store is then read and written under that key.
inline constexpr std::string_view kBestEndlessDistanceKey = "key.bestEndlessDistance";
inline constexpr std::string_view kBestEndlessScoreKey = "key.bestEndlessScore";
inline constexpr std::string_view kBestTimedDistanceKey = "key.bestTimedDistance";
inline constexpr std::string_view kBestTimedScoreKey = "key.bestTimedScore";
inline constexpr std::string_view kSpeedometerScaleKey = "key.speedometerFullScale";
inline constexpr std::string_view kInvertControlsKey = "key.invertControls";

// The input manager parses the time, distance and speed patterns at run time with one float
// argument, so the compiler can't catch an entry that doesn't fit.
inline constexpr std::string_view kRemainingTimeFormat = "format.remainingTime";
inline constexpr std::string_view kDistanceFormat = "format.distance";
inline constexpr std::string_view kSpeedFormat = "format.speed";
inline constexpr std::string_view kPopUpFormat = "format.popUp";
inline constexpr std::string_view kComboPlaceholder = "hud.comboPlaceholder";
inline constexpr std::string_view kMetricSpeedUnit = "unit.speed.metric";
inline constexpr std::string_view kImperialSpeedUnit = "unit.speed.imperial";
inline constexpr std::string_view kMetricDistanceUnit = "unit.distance.metric";
inline constexpr std::string_view kImperialDistanceUnit = "unit.distance.imperial";

inline constexpr std::string_view kEmissionProperty = "shader.emissionStrength";

inline constexpr std::string_view kSettingOutOfRange = "settings.outOfRange";
inline constexpr std::string_view kNitroStockFull = "nitro.stockFull";
inline constexpr std::string_view kMissingCallout = "hud.missingCallout";

// The material's name is appended directly to this caption, so a separating space has to come from
// the entry.
inline constexpr std::string_view kMaterialCaption = "tools.materialCaption";
inline constexpr std::string_view kMaterialListSwitch = "tools.materialList";
inline constexpr std::string_view kMaterialPrevious = "tools.materialPrevious";
inline constexpr std::string_view kMaterialNext = "tools.materialNext";

}  // namespace DrivingUiTexts

void RegisterDrivingUiTexts();

}  // namespace vex
