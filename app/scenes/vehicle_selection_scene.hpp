#pragma once

namespace vex {

// The vehicle package's selection demo: the demo vehicles stand one at a time on a turntable
// floor under a circling camera; the player steps through them and drives the chosen one off,
// and may swap it for another demo vehicle on the road or restart the scene.
void RegisterVehicleSelectionScene();

}  // namespace vex
