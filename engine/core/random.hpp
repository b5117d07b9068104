#pragma once

#include <cstdint>
#include <random>

namespace vex {

// The program's one source of random numbers, seedable so that a scripted drive or a test gets
// the same traffic every time.
class Random {
 public:
  // The seed the numbers start from in a fresh process.
  static constexpr std::uint32_t kStartSeed = 5489u;
  static void Seed(std::uint32_t seed);
  // Uniform integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform float in [0, 1].
  static float Value();
  static std::mt19937& Engine();
};

}  // namespace vex
