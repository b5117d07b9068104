/*
 * Reads driving settings from PlayerProgress and passes them through Checked, which returns the
 * value or a default. The stored value is not corrected, so a bad one logs a warning again at the
 * next read.
 */
#include "game/driving_ui/driving_settings.hpp"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/driving_ui/driving_ui_texts.hpp"

namespace vex {
namespace {

template <class T>
T Checked(std::string_view name, T value, bool valid, T fallback) {
  if (valid) return value;
  // The format text is looked up at run time, so fmt::runtime is needed to get past the
  // compile-time format check.
  Log::Warning("{}", fmt::format(fmt::runtime(Texts::Get(DrivingUiTexts::kSettingOutOfRange)), name,
                                 value, fallback));
  return fallback;
}

}  // namespace

int DrivingSettings::ControlValue() {
  const int value = PlayerProgress::Instance().GetControllerMode();
  return Checked("control value", value, value >= 0 && value <= 5, kDefaultControlValue);
}

float DrivingSettings::Sensitivity() {
  const float value = PlayerProgress::Instance().GetSensitivity();
  // NaN fails both comparisons and so reads as 0.5.
  return Checked("sensitivity", value, value >= 0.f && value <= 1.f, kDefaultSensitivity);
}

float DrivingSettings::TiltCalibration() {
  const float value = PlayerProgress::Instance().GetTiltOffset();
  return Checked("tilt calibration", value, std::isfinite(value) && std::abs(value) <= 1.f, 0.f);
}

int DrivingSettings::CameraView() {
  const int value = PlayerProgress::Instance().GetCameraView();
  return Checked("camera view", value, value >= 1 && value <= 4, kDefaultCameraView);
}

bool DrivingSettings::ImperialUnits() {
  const int value = PlayerProgress::Instance().GetUnits();
  // Checked returns 0 for a bad value, which makes the result false: kilometres.
  return Checked("units", value, value == 0 || value == 1, 0) == 1;
}

}  // namespace vex
