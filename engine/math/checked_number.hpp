#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace vex {

// The one conversion for numbers that come from outside (settings files, downloads, remote
// values, the command line) into the type the game keeps them in. A value that is not finite,
// lies outside [low, high], or has a fraction while T is an integer type gives nullopt: never a
// wrapped, saturated or undefined result. The caller logs and falls back to its default.
template <class T>
requires std::integral<T> || std::floating_point<T> std::optional<T> CheckedNumber(
    double value, T low = std::numeric_limits<T>::lowest(),
    T high = std::numeric_limits<T>::max()) {
  if (!std::isfinite(value) || value < static_cast<double>(low)) return std::nullopt;
  if constexpr (std::integral<T>) {
    if (value != std::trunc(value)) return std::nullopt;
    // The largest 64-bit values round up to a power of two as doubles, so the upper bound is
    // checked as "below high + 1", which stays exact for them.
    if (!(value < static_cast<double>(high) + 1.0)) return std::nullopt;
  } else if (value > static_cast<double>(high)) {
    return std::nullopt;
  }
  return static_cast<T>(value);
}

}  // namespace vex
