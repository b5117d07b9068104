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

  // What outlives a relaunch of the game (content built once per process, such as the car
  // records and the level definitions, or a clock a test has set) stays through ResetAll; only a
  // new process, or the end of a test, starts without it.
  static void RegisterProcessReset(std::function<void()> reset);
  // ResetAll, then every registered process reset, newest first.
  static void ResetProcess();
};

}  // namespace vex
