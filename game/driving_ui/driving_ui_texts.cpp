/*
 * Puts the driving screen's storage keys, number formats, labels and log messages into the shared
 * text table, where Texts::Get finds them by key. It has to run before the code that looks them
 * up.
 */
#include "game/driving_ui/driving_ui_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterDrivingUiTexts() {
  using namespace DrivingUiTexts;
  // The second text of a storage key names the saved entry, so changing it loses sight of values
  // already stored. Placeholders must suit the caller's arguments: kSettingOutOfRange takes name,
  // value and fallback in that order.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kBestEndlessDistanceKey, "vr_bestEndlessDistance"},
      {kBestEndlessScoreKey, "vr_bestEndlessScore"},
      {kBestTimedDistanceKey, "vr_bestTimedDistance"},
      {kBestTimedScoreKey, "vr_bestTimedScore"},
      {kSpeedometerScaleKey, "vr_speedometerFullScale"},
      {kInvertControlsKey, "vr_invertControls"},
      {kRemainingTimeFormat, "{:.0f}"},
      {kDistanceFormat, "{:.2f}"},
      {kSpeedFormat, "{:.0f}"},
      {kPopUpFormat, "{:.1f}"},
      {kComboPlaceholder, "x"},
      {kMetricSpeedUnit, "KM/H"},
      {kImperialSpeedUnit, "MPH"},
      {kMetricDistanceUnit, "KM"},
      {kImperialDistanceUnit, "MI"},
      {kEmissionProperty, "_EmissionStrength"},
      {kSettingOutOfRange, "stored setting {} = {} is out of range; using {}"},
      {kNitroStockFull, "the nitro stock is full ({}); the charge is not added"},
      {kMissingCallout, "callout slot {} has no label"},
      {kMaterialCaption, "Material: "},
      {kMaterialListSwitch, "List"},
      {kMaterialPrevious, "<"},
      {kMaterialNext, ">"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
