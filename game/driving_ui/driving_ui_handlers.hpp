#pragma once

namespace vex {

// Registers by name the driving screen's handlers that the scene's buttons are bound to: the
// gauges, the nitro button, the screen's sound handlers and the controls' light and camera.
void RegisterDrivingUiHandlers();

}  // namespace vex
