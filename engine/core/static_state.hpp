#pragma once

#include <functional>

namespace vex {

// Process-wide program state (run flags, registries, singletons) survives scene loads by design.
// Each holder registers how to put itself back, so that tests and the program's "start over"
// can reset all of it in one call.
class StaticState {
 public:
  static void RegisterReset(std::function<void()> reset);
  // Runs every registered reset, newest first.
  static void ResetAll();
};

}  // namespace vex
