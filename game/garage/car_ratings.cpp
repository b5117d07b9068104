/*
 * Holds the garage's quoted ratings as two fixed tables by roster index, which the list getters
 * hand out by reference and the single lookups read through At.
 */
#include "game/garage/car_ratings.hpp"

namespace vex {
namespace {

// A missing entry at the end would compile and read as 0. The values do not strictly rise: index
// 17 has 384, index 18 has 382.
constexpr std::array<int, CarRatings::kCars> kBase{158, 175, 191, 201, 217, 233, 240, 256,
                                                   272, 276, 295, 312, 317, 332, 349, 349,
                                                   368, 384, 382, 403, 419, 415, 437};
constexpr std::array<int, CarRatings::kCars> kMax{517, 529, 546, 559, 571, 589, 596, 611,
                                                  628, 633, 650, 669, 672, 690, 707, 710,
                                                  727, 743, 744, 761, 779, 779, 797};

int At(const std::array<int, CarRatings::kCars>& list, int rosterIndex) {
  return rosterIndex >= 0 && rosterIndex < CarRatings::kCars ? list[rosterIndex] : 0;
}

}  // namespace

const std::array<int, CarRatings::kCars>& CarRatings::BaseList() {
  return kBase;
}

const std::array<int, CarRatings::kCars>& CarRatings::MaxList() {
  return kMax;
}

int CarRatings::Base(int rosterIndex) {
  return At(kBase, rosterIndex);
}

int CarRatings::Max(int rosterIndex) {
  return At(kMax, rosterIndex);
}

}  // namespace vex
