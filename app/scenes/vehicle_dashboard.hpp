#pragma once

namespace vex {

class GameObject;

// The vehicle package's UI on its canvas: the dashboard of the player vehicle with its gauges,
// lamps, gear controls and command buttons, the options panel with the package's dropdowns,
// the customization menu, the informer's messages and the package's version line.
//
// The on-screen driving controls go into the panel AddVehicleMobilePanel makes, which the
// dashboard shows while there is a player vehicle; build the dashboard after the canvas's other
// controls, so that its panels open over them.
GameObject* AddVehicleMobilePanel(GameObject& canvas);
void AddVehicleDashboard(GameObject& canvas, GameObject& mobilePanel);

}  // namespace vex
