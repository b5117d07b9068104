#include "engine/core/random.hpp"

#include <utility>

namespace vex {

int RandomStream::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float RandomStream::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Both ends reachable: draw on [0, 1] in 2^24 steps.
  const float t = static_cast<float>(engine_() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * t;
}

RandomStream& Random::Stream() {
  static RandomStream stream(kStartSeed);
  return stream;
}

}  // namespace vex
