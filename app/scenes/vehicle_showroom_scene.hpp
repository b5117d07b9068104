#pragma once

namespace vex {

// The vehicle package's customization showroom demo: the player drives the demo car down a road
// and through the showroom's door, which parks it in the showroom under an orbit camera with the
// customization controls; leaving gives the car back to the player.
void RegisterVehicleShowroomScene();

}  // namespace vex
