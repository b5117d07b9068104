/*
 * Plays through the vehicle demo scenes without a window and checks what cars, cameras, panels and
 * texts do in answer to buttons, keys and sliders. A test puts a scene up with Load, presses
 * buttons by object name through Click, and lets simulated time pass with Run or RunUntilScene
 * before it looks at the result. Objects are found again by name or type after a scene change,
 * because the earlier scene's pointers no longer count. The store, the settings and the current
 * vehicle are reached through shared instances, so what one step writes there can be read by the
 * scene loaded next.
 */
#include "app/scenes/vehicle_demo_scenes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "app/scenes/vehicle_demo_stage.hpp"
#include "app/scenes/vehicle_free_drive_scene.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/data/data_texts.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/showroom/customization_showroom.hpp"
#include "game/vehicle_setup/showroom/demo_scene_switcher.hpp"
#include "game/vehicle_setup/showroom/demo_spawner.hpp"
#include "game/vehicle_setup/showroom/showroom_camera.hpp"
#include "game/vehicle_setup/showroom/ui_showroom_drag_area.hpp"
#include "game/vehicle_setup/showroom/vehicle_selection.hpp"
#include "tests/app/vehicle_demo_fixture.hpp"

namespace vex {
namespace {

class DemoScenes : public testing::VehicleDemoTest {
 protected:
  // Loads at once rather than over several frames, then steps one frame before it looks for the
  // courses by name. A failed ASSERT here ends only this helper; the calling test carries on with
  // its next line.
  void Load(int buildIndex) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(buildIndex));
    runtime_.Step();
    // The player drives here, not the scripted course.
    for (const char* course : {"Selection Course", "Showroom Course", "Free Drive Course"}) {
      if (GameObject* found = GameObject::Find(course)) found->SetActive(false);
    }
    // The selection scene has no player until a car is confirmed, so a null player is normal here.
    // Elsewhere this leaves the car to the keys and buttons that the tests feed in.
    if (TORV_CarController* car = Player()) car->VehicleInput()->DisableOverrideInputs();
  }
  // Steps until the scene named by `key` is the active one (a load takes a few frames).
  bool RunUntilScene(std::string_view key) {
    // 120 frames are two simulated seconds at 1/60 s each. After the name matches, one more frame
    // runs so that the new scene has been stepped before the test looks into it. The argument is a
    // text table key, not the scene name itself.
    for (int frame = 0; frame < 120; ++frame) {
      runtime_.Step();
      if (SceneManager::GetActiveScene().GetName() == Texts::Get(key)) {
        runtime_.Step();
        return true;
      }
    }
    return false;
  }
  // Invokes the button's handler directly, with no pointer, hit test or layout involved. The
  // object must be active in its hierarchy and carry a Button. The handler runs inside this call,
  // so effects that need frames still need a Run afterwards.
  static void Click(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    ASSERT_TRUE(object->IsActiveInHierarchy()) << name;
    object->GetComponent<Button>()->OnClick().Invoke();
  }
  // Looks the object up anew on each call, so after a reload it gives the new scene's line-up. It
  // dereferences the result, so a scene with a line-up must be loaded.
  static TORV_VehicleSelection& Selection() { return *FindObjectOfType<TORV_VehicleSelection>(); }
  // Gives names in line-up order and skips empty references. Comparing the result with a one-name
  // list therefore checks both which car is shown and that no other is.
  static std::vector<std::string> ShownVehicles() {
    std::vector<std::string> shown;
    for (const Ref<TORV_CarController>& vehicle : Selection().vehicles) {
      if (vehicle && vehicle->GetGameObject().IsActiveSelf()) {
        shown.push_back(vehicle->GetGameObject().GetName());
      }
    }
    return shown;
  }
  // The index must lie within the demo vehicle list; it is not checked here.
  static std::string Template(int index) {
    return TORV_DemoVehicles::Instance()->vehicles[static_cast<std::size_t>(index)];
  }
};

// With two cars, Next goes 0, 1, 0 and Previous goes from 0 back to 1, so both ends of the wrap
// are crossed. The car confirmed at index 1 must then be the one shown after the restart.
TEST_F(DemoScenes, TheChosenVehicleIsPreselectedAfterARestartAndStepsWrapBothWays) {
  Load(scene_index::kVehicleSelection);
  ASSERT_EQ(Selection().vehicles.size(), 2u);
  EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(0)});
  EXPECT_EQ(Player(), nullptr);
  Click("Next Vehicle");
  EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(1)});
  Click("Next Vehicle");
  EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(0)});
  Click("Previous Vehicle");
  EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(1)});

  Click("Select Vehicle");
  TORV_CarController* chosen = Player();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetGameObject().GetName(), Template(1));
  EXPECT_TRUE(chosen->canControl);
  Run(0.1f);
  // Six frames may not be enough to finish a start, so an engine still starting counts as well as
  // a running one.
  EXPECT_TRUE(chosen->engineRunning || chosen->engineStarting);
  EXPECT_FALSE(GameObject::Find("Select Vehicle")) << "the line-up's buttons are put away";

  Click("Restart Scene");
  ASSERT_TRUE(RunUntilScene(DemoSceneTexts::kSelectionScene));
  EXPECT_EQ(Selection().selectedIndex, 1);
  EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(1)});
}

TEST_F(DemoScenes, AStoredChoiceThatNamesNoVehicleShowsTheFirst) {
  // The store key is itself read from the text table, and this test reads it before its first
  // Load, so the texts have to be registered first.
  RegisterPanelTexts();
  // For a line-up of two, 2 is the first index past the end, 75 is far past it and -1 lies before
  // the start.
  for (const int stored : {2, 75, -1}) {
    KeyValueStore::Instance().SetInt(Texts::Get(PanelTexts::kSelectedVehicleKey), stored);
    // Logged searches all the lines kept so far, so without this a line from an earlier round
    // could satisfy the check.
    lines_.clear();
    Load(scene_index::kVehicleSelection);
    EXPECT_EQ(Selection().selectedIndex, 0) << stored;
    EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(0)}) << stored;
    EXPECT_TRUE(Logged(std::to_string(stored))) << stored;
    // Stepping on to the second car shows that the line-up really continues from index 0 and not
    // from the stored number.
    Click("Next Vehicle");
    EXPECT_EQ(ShownVehicles(), std::vector<std::string>{Template(1)}) << stored;
  }
}

TEST_F(DemoScenes, AnEmptyLineUpShowsNothingAndEveryStepDoesNothing) {
  Load(scene_index::kVehicleSelection);
  TORV_VehicleSelection& selection = Selection();
  selection.vehicles.clear();
  // An index that fits no entry, on top of an empty list. Wrapping by a size of zero would be a
  // division by zero, so the calls below must return without stepping or choosing.
  selection.selectedIndex = 3;
  selection.SelectNext();
  selection.SelectPrevious();
  selection.ConfirmSelection();
  EXPECT_EQ(selection.Selected(), nullptr);
  EXPECT_EQ(Player(), nullptr);
}

TEST_F(DemoScenes, TheSwitcherTakesThePlayerFromTheFreeDriveToDrivingAChosenCarAndBack) {
  Load(scene_index::kVehicleFreeDrive);
  ASSERT_NE(TORV_DemoSceneSwitcher::instance.Get(), nullptr);
  Click("Demo Scene Car select");
  // Looked for before any frame runs, because the load finishes in later frames and the screen is
  // gone by then.
  EXPECT_TRUE(GameObject::Find("Demo Loading Screen")) << "shown while the scene loads";
  ASSERT_TRUE(RunUntilScene(DemoSceneTexts::kSelectionScene));
  Load(scene_index::kVehicleSelection);  // the course off; the kept switcher stays
  // The switcher outlives scene changes, so a count of two would mean that a load had added a
  // second one beside it.
  EXPECT_EQ(FindObjectsOfType<TORV_DemoSceneSwitcher>().size(), 1u);
  EXPECT_FALSE(GameObject::Find("Demo Loading Screen"));

  Click("Select Vehicle");
  TORV_CarController* car = Player();
  ASSERT_NE(car, nullptr);
  InputFeed::KeyDown(KeyCode::W);
  Run(4.f);
  InputFeed::KeyUp(KeyCode::W);
  EXPECT_GT(car->speed, 10.f) << "the keyboard drives the chosen car";

  Click("Demo Scene Free drive");
  ASSERT_TRUE(RunUntilScene(DemoSceneTexts::kFreeDriveScene));
  EXPECT_EQ(FindObjectsOfType<TORV_DemoSceneSwitcher>().size(), 1u);
  EXPECT_FALSE(GameObject::Find("Demo Loading Screen"));
  ASSERT_NE(Player(), nullptr);
  EXPECT_EQ(Player()->GetGameObject().GetName(), Template(0));
}

TEST_F(DemoScenes, TheDemoSpawnerSwapsTheCarInPlaceUprightAndRefusesAnUnknownOne) {
  Load(scene_index::kVehicleSelection);
  Click("Select Vehicle");
  TORV_CarController* first = Player();
  ASSERT_NE(first, nullptr);
  // The reference turns false once the car is destroyed, which the raw pointer cannot tell. It is
  // what the later check reads.
  const Ref<TORV_CarController> firstKept = first;
  // Rolled onto its roof, heading right.
  first->GetTransform().SetPositionAndRotation({5.f, 0.8f, 20.f},
                                               Quaternion::Euler(0.f, 90.f, 180.f));
  // The old pose is a 90 degree yaw with a 180 degree roll: forward points along +X and up points
  // down. The new car must keep the position and the +X heading but lose the roll.
  Click("Spawn Vehicle 2");
  TORV_CarController* second = Player();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->GetGameObject().GetName(), Template(1));
  EXPECT_TRUE(Vector3::Distance(second->GetTransform().GetPosition(), {5.f, 0.8f, 20.f}) < 1e-3f);
  const Quaternion rotation = second->GetTransform().GetRotation();
  // The squared length must be 1. A rotation of another length would scale the vectors it turns
  // and make the two direction checks below meaningless.
  EXPECT_NEAR(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                  rotation.w * rotation.w,
              1.f, 1e-4f);
  EXPECT_NEAR((rotation * Vector3::Up()).y, 1.f, 1e-4f) << "upright";
  EXPECT_NEAR((rotation * Vector3::Forward()).x, 1.f, 1e-4f) << "heading as before";
  Run(0.1f);
  EXPECT_FALSE(firstKept) << "the old car is gone";

  auto* spawner = FindObjectOfType<TORV_DemoSpawner>();
  // One index past the end and one before the start of the two cars. The same pointer afterwards
  // means that no swap took place.
  for (const int index : {2, -1}) {
    spawner->SelectVehicle(index);
    spawner->Spawn();
    EXPECT_EQ(Player(), second) << index;
  }
}

TEST_F(DemoScenes, TheShowroomTakesADrivenCarInAndGivesItBackWhenItLeaves) {
  Load(scene_index::kVehicleShowroom);
  TORV_CarController* car = Player();
  ASSERT_NE(car, nullptr);
  auto* showroom = FindObjectOfType<TORV_CustomizationShowroom>();
  InputFeed::KeyDown(KeyCode::W);
  // Drives until the showroom takes the car in, for at most 1200 frames or 20 simulated seconds.
  // The assertion below tells arrival from running out of time.
  for (int frame = 0; frame < 20 * 60 && !showroom->InShowroom(); ++frame) runtime_.Step();
  InputFeed::KeyUp(KeyCode::W);
  ASSERT_TRUE(showroom->InShowroom());
  Run(0.2f);
  EXPECT_FALSE(car->canControl);
  EXPECT_LT(Vector3::Distance(car->GetTransform().GetPosition(),
                              GameObject::Find("Showroom Spot")->GetTransform().GetPosition()),
            0.5f);
  EXPECT_TRUE(GameObject::Find("Showroom UI"));
  EXPECT_TRUE(GameObject::Find("Showroom Camera"));
  EXPECT_EQ(Camera::Main(), GameObject::Find("Showroom Camera")->GetComponent<Camera>());
  EXPECT_FALSE(GameObject::Find("Showroom Door Arch")) << "the door is shut behind the car";

  auto* orbit = FindObjectOfType<TORV_ShowroomCamera>();
  // No frame runs between this reading and the check after the drag, so the difference in yaw
  // comes from the drag of 100 alone.
  const float yaw = orbit->yawAngle;
  PointerEventData drag;
  drag.delta = {100.f, 0.f};
  GameObject::Find("Showroom Drag Area")->GetComponent<TORV_UI_ShowroomDragArea>()->OnDrag(drag);
  EXPECT_NEAR(orbit->yawAngle - yaw, 100.f * orbit->dragSpeed * TORV_ShowroomCamera::kDragFactor,
              1e-3f);

  Click("Leave Showroom");
  // Checked with no frame in between: control must be back as soon as the button's handler
  // returns.
  EXPECT_TRUE(car->canControl);
  EXPECT_FALSE(GameObject::Find("Showroom UI"));
  EXPECT_FALSE(GameObject::Find("Showroom Camera"));
  EXPECT_FALSE(GameObject::Find("Showroom Door Arch")) << "shut until the car is away";
  InputFeed::KeyDown(KeyCode::W);
  Run(8.f);
  InputFeed::KeyUp(KeyCode::W);
  EXPECT_FALSE(showroom->InShowroom());
  EXPECT_TRUE(GameObject::Find("Showroom Door Arch")) << "open again once the car is far";
}

TEST_F(DemoScenes, TelemetryReadsEveryWheelOfTheCarAndBlanksTheRowsItHasNoWheelFor) {
  Load(scene_index::kVehicleFreeDrive);
  Click("Telemetry Button");
  Run(0.5f);
  const auto line = [](int wheel, int row) {
    return GameObject::Find("Telemetry Wheel " + std::to_string(wheel) + " Line " +
                            std::to_string(row))
        ->GetComponent<Text>()
        ->GetText();
  };
  EXPECT_EQ(line(3, 0), "Wheel: Wheel RR");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the speed itself open.
  EXPECT_EQ(
      GameObject::Find("Telemetry Line 4")->GetComponent<Text>()->GetText().rfind("Speed: ", 0),
      0u);

  // Without "Wheel FR" the later wheels move up one column: "Wheel RR" goes from column 3 to
  // column 2.
  testing::RegisterThreeWheeler();
  TORV_CarController* trike = TORV_PackageAPI::SpawnVehicle(
      testing::kThreeWheeler, {5.f, 0.6f, 0.f}, Quaternion::Identity(), true, true, true);
  ASSERT_NE(trike, nullptr);
  ASSERT_EQ(trike->AllWheelColliders().size(), 3u);
  Run(1.f);
  EXPECT_EQ(line(0, 0), "Wheel: Wheel FL");
  EXPECT_EQ(line(2, 0), "Wheel: Wheel RR");
  EXPECT_EQ(line(2, 8), "Ground: Road") << "the rear wheels stand on the road";
  // Column 3 held the four-wheeler's last wheel a moment ago, so all nine rows are read to catch
  // text left standing.
  for (int row = 0; row < 9; ++row) EXPECT_EQ(line(3, row), "") << row;
}

TEST_F(DemoScenes, TheOverridePanelDrivesThePlayerCarFromItsSliders) {
  Load(scene_index::kVehicleFreeDrive);
  TORV_CarController* car = Player();
  Click("Override Button");
  Run(0.1f);
  const auto status = [] {
    return GameObject::Find("Override Status")->GetComponent<Text>()->GetText();
  };
  // Passing true includes inactive children, so a label is found even if its text object is
  // hidden.
  const auto label = [](const char* name) {
    return GameObject::Find(name)->GetComponentInChildren<Text>(true)->GetText();
  };
  EXPECT_EQ(status(), "Overriding inputs: No");
  EXPECT_EQ(label("Override Switch"), "Override: off") << "built while its panel was hidden";
  EXPECT_EQ(label("Player Switch"), "Player: on");
  // Set before the override is switched on, so the value has to be picked up from the slider once
  // it is.
  GameObject::Find("Override Throttle")->GetComponent<Slider>()->SetValue(0.8f);
  Click("Override Switch");
  Run(4.f);
  EXPECT_EQ(status(), "Overriding inputs: Yes");
  EXPECT_EQ(label("Override Switch"), "Override: on");
  EXPECT_GT(car->speed, 15.f);
  EXPECT_EQ(GameObject::Find("Override Throttle Value")->GetComponent<Text>()->GetText(), "0.80");

  Click("Player Switch");
  Run(0.1f);
  EXPECT_EQ(Player(), nullptr);
  EXPECT_EQ(status(), "No vehicle to override");
  Click("Player Switch");
  // The same pointer comes back: the switch takes the car out of the player's role without
  // replacing it.
  EXPECT_EQ(Player(), car);
  EXPECT_FALSE(car->canControl) << "made the player without control";
}

TEST_F(DemoScenes, WithTelemetryOnInTheSettingsTheSceneManagerBuildsThePanel) {
  // Comes first so that the settings instance is there to be written to before any scene is
  // loaded.
  vehicle_demo::RegisterContent();
  TORV_Settings::Instance()->useTelemetry = true;
  Load(scene_index::kVehicleShowroom);
  // The settings are shared with later tests, so the flag is put back right after the load and
  // ahead of the assertion that could end this test early.
  TORV_Settings::Instance()->useTelemetry = false;
  ASSERT_NE(GameObject::Find(Texts::Get(PanelTexts::kTelemetryTemplate)), nullptr);
  Run(0.2f);
  EXPECT_EQ(GameObject::Find("Telemetry Wheel 0 Line 0")->GetComponent<Text>()->GetText(),
            "Wheel: Wheel FL");
}

}  // namespace
}  // namespace vex
