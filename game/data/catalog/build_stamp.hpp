#pragma once

#include <cstdint>

namespace vex {

// The numbers of this build, stamped into the stored progress at the first launch and kept in
// recorded data.
struct BuildStamp {
  static constexpr int kVersionCode = 119;
  static constexpr std::int64_t kBuildId = 965;
};

}  // namespace vex
