#pragma once

#include <cstdint>
#include <random>

namespace vex {

// One seedable sequence of random numbers. Whatever must play the same from one seed (a run's
// traffic) draws from a stream of its own, so that other draws never move it.
class RandomStream {
 public:
  explicit RandomStream(std::uint32_t seed) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform float in [0, 1].
  float Value() { return Range(0.f, 1.f); }
  std::mt19937& Engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

// The program's shared random numbers, for what only looks or sounds random (a dashboard's
// jitter, a shake, coin flights, a clip picked, a menu's pick), seedable so that a scripted drive
// or a test looks the same every time.
class Random {
 public:
  // The seed the numbers start from in a fresh process.
  static constexpr std::uint32_t kStartSeed = 5489u;
  static void Seed(std::uint32_t seed) { Stream().Seed(seed); }
  static int Range(int minInclusive, int maxExclusive) {
    return Stream().Range(minInclusive, maxExclusive);
  }
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static float Value() { return Stream().Value(); }
  static std::mt19937& Engine() { return Stream().Engine(); }
  static RandomStream& Stream();
};

}  // namespace vex
