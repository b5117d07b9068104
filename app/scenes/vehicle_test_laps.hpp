#pragma once

namespace vex {

class TORV_CarController;

// The vehicle test road's AI circuit with three AI cars lapping it, and a replay car that plays
// the player's last recording beside the player. Headless, the player's first twelve seconds
// are recorded; each AI lap is printed with its time and stuck recoveries, and each replay with
// how far it ended from the recorded end pose.
void AddVehicleTestLaps(TORV_CarController& player);

}  // namespace vex
