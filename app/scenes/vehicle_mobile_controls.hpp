#pragma once

namespace vex {

class GameObject;

// The package's on-screen driving controls on the canvas: pedals and steer buttons, a steering
// wheel and a joystick under one root, shown while the settings' mobile controller is enabled.
void AddVehicleMobileControls(GameObject& canvas);

}  // namespace vex
