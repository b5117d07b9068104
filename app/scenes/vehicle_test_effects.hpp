#pragma once

namespace vex {

class GameObject;

// The test road's part in the demo car's sounds and lamps: the camera hears the car, and when
// the course drives itself (headless) the car drives with its low beams on.
void AddVehicleTestEffects(GameObject& vehicle, GameObject& camera);

}  // namespace vex
