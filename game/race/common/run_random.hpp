#pragma once

#include <cstdint>

#include "engine/core/random.hpp"

namespace vex {

// The random numbers a run plays by, made from the seed it is given: the traffic (the cars
// picked, their speeds and lanes, the slots they spawn in) and the run's own rules (an endless
// run's density) each draw from a stream of their own, apart from the shared numbers of looks and
// sounds (Random), so that a seeded run plays the same however much its looks draw.
class RunRandom {
 public:
  // The seed the streams start from in a fresh process.
  static constexpr std::uint32_t kStartSeed = 5489u;
  // Starts every stream again from `seed`: the runs after it play as the runs after the same
  // seed did before.
  static void Seed(std::uint32_t seed);
  static RandomStream& Traffic();
  static RandomStream& Rules();
};

}  // namespace vex
