#pragma once

#include <cstdint>

#include "engine/math/mathf.hpp"

namespace vex {

// Fixed numbers of the driving HUD.
struct HudTuning {
  // The rev gauges move this much faster than their own rate.
  static constexpr float gaugeSpeedFactor = 1.2f;
  // Shown car figures and speeds are the real ones times this, rounded with halves to even.
  static constexpr double displayFactor = 1.2;
  // Miles per kilometre divisor of the shown speeds and distances.
  static constexpr float kilometresPerMile = 1.6f;

  // In double precision: 43.75 shows as 52 (52.5 to the even neighbour), which single
  // precision would make 53.
  static std::int32_t DisplayFigure(float value) {
    return Mathf::SaturatingToInt(Mathf::Round(static_cast<double>(value) * displayFactor));
  }
};

}  // namespace vex
