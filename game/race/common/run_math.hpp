#pragma once

#include <cmath>

namespace vex {

// Square root that keeps the sign: -sqrt(-x) for negative x.
inline float SignedSqrt(float value) {
  return value < 0.f ? -std::sqrt(-value) : std::sqrt(value);
}

}  // namespace vex
