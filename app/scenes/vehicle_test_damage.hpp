#pragma once

namespace vex {

// The damage lane of the vehicle test road, beside the main course: the equipped demo car, a
// trailer behind it, a wall and posts to hit. The lane's car always drives its own script: it
// backs onto the trailer, tows it into the wall at 40 km/h, saves the damage, loads it into a
// fresh car and repairs it, printing one line per event. The H key repairs every car.
void AddVehicleTestDamageLane();

}  // namespace vex
