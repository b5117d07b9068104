/*
 * Sets up moving between the package's demo scenes. Scene names are stored as texts under shared
 * keys, then copied into the demo scenes asset when its builder runs. The switcher is a canvas of
 * buttons, each carrying a component that holds a scene choice and acts on the click. Scenes are
 * found by name, so a name in the asset has to match the one its scene is registered under.
 */
#include "app/scenes/vehicle_demo_scenes.hpp"

#include <array>
#include <memory>
#include <string>

#include "app/scenes/ui_kit.hpp"
#include "app/scenes/vehicle_demo_stage.hpp"
#include "app/scenes/vehicle_selection_scene.hpp"
#include "app/scenes/vehicle_showroom_scene.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/showroom/demo_scene_switcher.hpp"

namespace vex {
namespace {

using namespace ui_kit;

// Pairs a scene choice with its label, which also ends the button's object name.
struct SwitcherEntry {
  DemoScene scene;
  const char* label;
};

constexpr std::array kSwitcherEntries{
    SwitcherEntry{DemoScene::CitySelectVehicle, "Car select"},
    SwitcherEntry{DemoScene::Blank, "Free drive"},
    SwitcherEntry{DemoScene::BlankCustomization, "Showroom"},
};

}  // namespace

void RegisterDemoScenesAsset() {
  // Set before the builder is registered, because the builder reads these keys back through
  // Texts::Get.
  Texts::Set(DemoSceneTexts::kSelectionScene, "VehicleSelection");
  Texts::Set(DemoSceneTexts::kShowroomScene, "VehicleShowroom");
  // The free drive scene sets the same key to the same name when it registers itself; change both
  // together, or its button asks for a name that no scene has.
  Texts::Set(DemoSceneTexts::kFreeDriveScene, "VehicleFreeDrive");
  TORV_DemoScenes::RegisterResource([] {
    auto scenes = std::make_shared<TORV_DemoScenes>();
    scenes->ClearPaths();
    // The scenes are built in code: each is loaded by its name.
    scenes->demo_CarSelection = scenes->path_demo_CarSelection =
        Texts::Get(DemoSceneTexts::kSelectionScene);
    scenes->demo_BlankMobile = scenes->path_demo_BlankMobile =
        Texts::Get(DemoSceneTexts::kFreeDriveScene);
    scenes->demo_Customization = scenes->path_demo_Customization =
        Texts::Get(DemoSceneTexts::kShowroomScene);
    return scenes;
  });
}

GameObject* AddDemoSceneSwitcher() {
  GameObject* canvas = vehicle_demo::AddCanvas("Demo Scene Switcher");
  // Kept across loads, or removed again when a switcher is already kept.
  auto* switcher = canvas->AddComponent<TORV_DemoSceneSwitcher>();
  // The column runs downwards in table order: y is 340, 250 and 160 for the three entries, leaving
  // 20 between buttons that are 70 high.
  float y = 340.f;
  for (const SwitcherEntry& entry : kSwitcherEntries) {
    Button* button = AddButton(std::string("Demo Scene ") + entry.label, *canvas, {-820.f, y},
                               {220.f, 70.f}, entry.label, {});
    auto* sceneButton = button->GetGameObject().AddComponent<TORV_UI_DemoSceneButton>();
    sceneButton->scene = entry.scene;
    button->OnClick().AddListener(sceneButton, [sceneButton] { sceneButton->OnClick(); });
    y -= 90.f;
  }
  GameObject* loading = AddPanel("Demo Loading Screen", *canvas, false);
  AddText("Demo Loading Text", *loading, {0.f, 0.f}, "Loading...", 64);
  switcher->loadingScreen = loading;
  return canvas;
}

// Leaves out the free drive, which RegisterVehicleFreeDriveScene registers; that has to be called
// as well for the "Free drive" button to reach a scene.
void RegisterVehicleDemoScenes() {
  RegisterVehicleSelectionScene();
  RegisterVehicleShowroomScene();
}

}  // namespace vex
