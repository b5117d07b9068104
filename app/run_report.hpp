#pragma once

#include <string>

namespace vex {

class CoreManager;

// The one line a headless run prints when its results open: mode, level, distance, top speed,
// coins, points, overtakes, crashes and the result.
std::string DescribeFinishedRun(const CoreManager& run, bool won);

}  // namespace vex
