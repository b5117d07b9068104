#pragma once

#include <array>

namespace vex {

// The performance ratings (PR) of the garage's 23 cars, by roster index, that the garage quotes
// without measuring: each car as it leaves the factory (no upgrade, its record's first tuning),
// and the highest rating it can reach (every upgrade at its last level, the lowest ride height
// and the camber and gear setting that rate best). Both are the workshop's own measurement of
// the cars; the garage test measures them again, so a change of a car's tuning shows here.
class CarRatings {
 public:
  static constexpr int kCars = 23;
  static const std::array<int, kCars>& BaseList();
  static const std::array<int, kCars>& MaxList();
  // 0 for an index outside the roster.
  static int Base(int rosterIndex);
  static int Max(int rosterIndex);
};

}  // namespace vex
