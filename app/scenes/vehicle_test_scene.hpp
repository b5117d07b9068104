#pragma once

namespace vex {

// The vehicle package's test road, registered after the game's scenes.
namespace scene_index {
inline constexpr int kVehicleTest = 9;
}  // namespace scene_index

// Registers the test road's builder under its name from the table of texts.
void RegisterVehicleTestScene();

}  // namespace vex
