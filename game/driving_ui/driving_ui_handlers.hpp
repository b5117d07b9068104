#pragma once

namespace vex {

// Registers by name the driving screen's handlers that the scene's buttons are bound to: the
// button handlers, the pause settings, the nitro button and the screen's sound handlers.
void RegisterDrivingUiHandlers();

}  // namespace vex
