#pragma once

#include "app/command_line.hpp"

namespace vex {

// Sets the engine up from the options, loads the first scene and runs the frame loop until the
// frame or time budget is spent or the game quits. Answers the exit code.
int RunProgram(const ProgramOptions& options);

}  // namespace vex
