#pragma once

#include <string_view>

namespace vex {

// Keys of the player car's entries in the text table; RegisterCarTexts sets the texts.
namespace CarTexts {

// Gear labels on the HUD: neutral, reverse, and the prefix before a forward gear's number in
// automatic and in manual mode.
inline constexpr std::string_view kGearNeutral = "car.gear.neutral";
inline constexpr std::string_view kGearReverse = "car.gear.reverse";
inline constexpr std::string_view kGearPrefixAutomatic = "car.gear.prefixAutomatic";
inline constexpr std::string_view kGearPrefixManual = "car.gear.prefixManual";

// The garage's drive layout line.
inline constexpr std::string_view kDriveAllWheels = "car.drive.allWheels";
inline constexpr std::string_view kDriveFrontWheels = "car.drive.frontWheels";
inline constexpr std::string_view kDriveRearWheels = "car.drive.rearWheels";

// Material property names of the car shaders.
inline constexpr std::string_view kMainColourProperty = "car.property.mainColour";
inline constexpr std::string_view kRimColourProperty = "car.property.rimColour";
inline constexpr std::string_view kMainTextureProperty = "car.property.mainTexture";
inline constexpr std::string_view kPaintAmbientColour = "car.property.paintAmbientColour";
inline constexpr std::string_view kPaintColourA = "car.property.paintColourA";
inline constexpr std::string_view kPaintColourB = "car.property.paintColourB";
inline constexpr std::string_view kPaintColourLerp = "car.property.paintColourLerp";
inline constexpr std::string_view kPaintAmbientIntensity = "car.property.paintAmbientIntensity";
inline constexpr std::string_view kPaintSpecShininess = "car.property.paintSpecShininess";
inline constexpr std::string_view kPaintSpecSmoothness = "car.property.paintSpecSmoothness";
inline constexpr std::string_view kPaintFresnelSurface = "car.property.paintFresnelSurface";
inline constexpr std::string_view kPaintFresnelIntensity = "car.property.paintFresnelIntensity";
inline constexpr std::string_view kPaintMetallicAmount = "car.property.paintMetallicAmount";
inline constexpr std::string_view kPaintMetallicIntensity = "car.property.paintMetallicIntensity";

}  // namespace CarTexts

void RegisterCarTexts();

}  // namespace vex
