/*
 * Draws integers and floats from one shared Mersenne Twister, so the same seed and the same order
 * of calls give the same numbers.
 */
#include "engine/core/random.hpp"

namespace vex {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(kStartSeed);
  return engine;
}

void Random::Seed(std::uint32_t seed) {
  Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both bounds, so Range(0, 3) draws from 0 to 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Both ends reachable: draw on [0, 1] in 2^24 steps.
  const float t = static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * t;
}

float Random::Value() {
  return Range(0.f, 1.f);
}

}  // namespace vex
