#pragma once

#include <string_view>

namespace vex {

// Keys of the player car's entries in the text table; RegisterCarTexts sets the texts.
namespace CarTexts {

// Performance table file: one label per mark ({0} is the distance in metres), the number of
// decimals of each time, and the unit after it.
inline constexpr std::string_view kTableMarkLabel = "car.table.markLabel";
inline constexpr std::string_view kTableDecimals = "car.table.decimals";
inline constexpr std::string_view kTableUnit = "car.table.unit";

// Gear labels on the HUD: neutral, reverse, and the prefix before a forward gear's number in
// automatic and in manual mode.
inline constexpr std::string_view kGearNeutral = "car.gear.neutral";
inline constexpr std::string_view kGearReverse = "car.gear.reverse";
inline constexpr std::string_view kGearPrefixAutomatic = "car.gear.prefixAutomatic";
inline constexpr std::string_view kGearPrefixManual = "car.gear.prefixManual";

// The menus' sound button keeps its mute flag (1 muted) under this plain key of the store.
inline constexpr std::string_view kSoundMutedKey = "car.key.soundMuted";

// The garage's drive layout line.
inline constexpr std::string_view kDriveAllWheels = "car.drive.allWheels";
inline constexpr std::string_view kDriveFrontWheels = "car.drive.frontWheels";
inline constexpr std::string_view kDriveRearWheels = "car.drive.rearWheels";

// Material property names of the car shaders.
inline constexpr std::string_view kMainColourProperty = "car.property.mainColour";
inline constexpr std::string_view kRimColourProperty = "car.property.rimColour";

}  // namespace CarTexts

void RegisterCarTexts();

}  // namespace vex
