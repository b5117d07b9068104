#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vex {

// Adds a non-negative reward to a balance without running past the largest storable balance.
inline int SaturatingAdd(int balance, int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace vex
