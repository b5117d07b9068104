#pragma once

#include <cstdint>

namespace vex {

// The phases of a run.
enum class RunState : std::int32_t {
  None = 0,
  Countdown = 1,
  Racing = 2,
  Paused = 3,
  Finished = 4
};

}  // namespace vex
