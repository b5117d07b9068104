#pragma once

#include <cstdint>

namespace vex {

// Drops stale background results: an owner advances the generation whenever it starts new work
// (or resets), tags each job with the generation it started under, and applies a result only
// while that generation is still current. Main thread only.
class GenerationCounter {
 public:
  std::uint64_t Current() const { return current_; }
  std::uint64_t Advance() { return ++current_; }
  bool IsCurrent(std::uint64_t generation) const { return generation == current_; }

 private:
  std::uint64_t current_ = 0;
};

}  // namespace vex
