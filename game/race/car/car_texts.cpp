/*
 * Fills the shared text table with the gear labels, drive layout lines, surface names and shader
 * property names that race and garage code looks up by key. One constant list pairs a key with its
 * text, and a loop passes the pairs to Texts::Set, so Texts::Get with the rim colour key gives
 * _RimColor.
 */
#include "game/race/car/car_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"
#include "game/race/presentation/presentation_texts.hpp"

namespace vex {

// Has to run before code that reads these keys: CarTuning asks the table for the property names
// again at every paint call and keeps no copy.
void RegisterCarTexts() {
  using namespace CarTexts;
  // The last rows use keys declared with the presentation texts, but their texts are set here too.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kGearNeutral, "N"},
      {kGearReverse, "R"},
      {kGearPrefixAutomatic, "D"},
      {kGearPrefixManual, ""},
      {kDriveAllWheels, "All-wheel drive"},
      {kDriveFrontWheels, "Front-wheel drive"},
      {kDriveRearWheels, "Rear-wheel drive"},
      {kMainColourProperty, "_Color"},
      {kRimColourProperty, "_RimColor"},
      {kMainTextureProperty, "_MainTex"},
      {kPaintAmbientColour, "_AmbientColor"},
      {kPaintColourA, "_BodyColorA"},
      {kPaintColourB, "_BodyColorB"},
      {kPaintColourLerp, "_ColorLerp"},
      {kPaintAmbientIntensity, "_AmbientIntensity"},
      {kPaintSpecShininess, "_SpecShininess"},
      {kPaintSpecSmoothness, "_SpecSmoothness"},
      {kPaintFresnelSurface, "_FresnelSurface"},
      {kPaintFresnelIntensity, "_FresnelIntensity"},
      {kPaintMetallicAmount, "_MetallicAmount"},
      {kPaintMetallicIntensity, "_MetallicIntensity"},
      {PresentationTexts::kSurfaceRoad, "Asphalt"},
      {PresentationTexts::kSurfaceMarking, "Road paint"},
      {PresentationTexts::kSurfaceGravel, "Gravel"},
      {PresentationTexts::kHalfScrollShader, "Car/ReflectiveHalfScroll"},
      {PresentationTexts::kLampColourProperty, "_EmissionColor"},
      {PresentationTexts::kReflectionMatrixProperty, "_ReflectionRotation"},
      {PresentationTexts::kReflectionCubemapProperty, "_Cube"},
      {PresentationTexts::kReflectionCubemapPropertyB, "_ReflectionCube"},
      {PresentationTexts::kFadeColourProperty, "_TintColor"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
