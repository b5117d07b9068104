#include "app/scenes/scene_catalog.hpp"

#include <array>
#include <string_view>

#include "app/scenes/driving_scene.hpp"
#include "app/scenes/garage_scene.hpp"
#include "app/scenes/home_menu_scene.hpp"
#include "app/scenes/launch_scene.hpp"
#include "app/scenes/physics_car_scene.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "app/scenes/vehicle_test_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/data_texts.hpp"

namespace vex {
namespace {

struct SceneEntry {
  int buildIndex;
  std::string_view textKey;  // the scene's name in the table of texts
};

// The launch and display scenes are the program's own; the menu and driving scenes are named by
// the player data, which loads them by name.
constexpr std::string_view kLaunchScene = "scene.launch";
constexpr std::string_view kDisplayScene = "scene.display";

constexpr std::array kScenes{
    SceneEntry{scene_index::kLaunch, kLaunchScene},
    SceneEntry{scene_index::kMenu, DataTexts::kMenuScene},
    SceneEntry{2, DataTexts::kEnvironment0},
    SceneEntry{3, DataTexts::kNightScene0},
    SceneEntry{4, DataTexts::kEnvironment1},
    SceneEntry{5, DataTexts::kNightScene1},
    SceneEntry{6, DataTexts::kEnvironment2},
    SceneEntry{7, DataTexts::kNightScene2},
    SceneEntry{scene_index::kDisplay, kDisplayScene},
};

// Until the subsystems bring their own scene content, every scene is an empty one with a camera.
void BuildPlaceholder(Scene& /*scene*/) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
}

}  // namespace

void RegisterScenes() {
  Texts::Set(kLaunchScene, "Launch");
  Texts::Set(kDisplayScene, "Display");
  for (const SceneEntry& entry : kScenes) {
    SceneManager::Register(entry.buildIndex, Texts::Get(entry.textKey),
                           entry.buildIndex == scene_index::kMenu ? BuildHomeMenuScene
                           : IsRaceScene(entry.buildIndex)        ? BuildDrivingScene
                                                                  : BuildPlaceholder);
  }
  SceneManager::Register(scene_index::kLaunch, Texts::Get(kLaunchScene), BuildLaunchScene);
  SceneManager::Register(scene_index::kDisplay, Texts::Get(kDisplayScene), BuildDisplayScene);
  RegisterVehicleTestScene();
  RegisterPhysicsCarScene();
  RegisterVehicleFreeDriveScene();
  RegisterVehicleDemoScenes();
}

bool IsRaceScene(int buildIndex) {
  return buildIndex >= scene_index::kFirstDriving && buildIndex <= scene_index::kLastDriving;
}

}  // namespace vex
