#pragma once

namespace vex {

// The vehicle package's free-drive demo, registered after the game's scenes: a road with the
// package's zones, its on-screen controls and its UI around a car spawned through its facade.
namespace scene_index {
inline constexpr int kVehicleFreeDrive = 11;
}  // namespace scene_index

void RegisterVehicleFreeDriveScene();

}  // namespace vex
