#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace vex {

// Float to int toward zero without undefined behaviour: a value that is not finite reads as the
// smallest integer (as the HUD shows a broken count), a finite value beyond the range saturates.
inline std::int32_t TruncateToInt(float value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (!std::isfinite(value)) return kMin;
  if (value <= static_cast<float>(kMin)) return kMin;
  if (value >= static_cast<float>(kMax)) return kMax;
  return static_cast<std::int32_t>(value);
}

inline std::int32_t TruncateToInt(double value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (!std::isfinite(value)) return kMin;
  if (value <= kMin) return kMin;
  if (value >= kMax) return kMax;
  return static_cast<std::int32_t>(value);
}

// Square root that keeps the sign: -sqrt(-x) for negative x.
inline float SignedSqrt(float value) {
  return value < 0.f ? -std::sqrt(-value) : std::sqrt(value);
}

}  // namespace vex
