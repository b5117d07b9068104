#pragma once

#include <string_view>

namespace vex {

class GameObject;

// The vehicle package's demo scenes, registered after the game's: the free drive, the vehicle
// selection and the customization showroom. Each carries the package's scene switcher, kept
// across their loads, whose buttons go from one to another.
namespace scene_index {
inline constexpr int kVehicleSelection = 12;
inline constexpr int kVehicleShowroom = 13;
}  // namespace scene_index

namespace DemoSceneTexts {
inline constexpr std::string_view kSelectionScene = "scene.vehicleSelection";
inline constexpr std::string_view kShowroomScene = "scene.vehicleShowroom";
inline constexpr std::string_view kFreeDriveScene = "scene.vehicleFreeDrive";
}  // namespace DemoSceneTexts

// Registers the demo scenes asset: the scenes the switcher's buttons load (idempotent).
void RegisterDemoScenesAsset();

// The switcher: a column of scene buttons at the screen's left edge and a loading screen, on a
// canvas of its own that outlives the scene (a second one, brought by the next scene, removes
// itself).
GameObject* AddDemoSceneSwitcher();

void RegisterVehicleDemoScenes();

}  // namespace vex
