/*
 * Assembles the selection demo and registers it as a scene. The canvas buttons and the headless
 * course work the same two components, a TORV_VehicleSelection and a TORV_DemoSpawner on one
 * holder, and both confirm through SelectionCourse::Confirm, so the change from line-up buttons to
 * road buttons is made in one place. The course asks TORV_SceneManager for the current vehicle
 * whenever it needs it and keeps no pointer of its own, since a swap puts another vehicle in its
 * place.
 */
#include "app/scenes/vehicle_selection_scene.hpp"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/scenes/ui_kit.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_demo_stage.hpp"
#include "app/scenes/vehicle_mobile_controls.hpp"
#include "engine/core/application.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/camera/circling_camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/showroom/demo_spawner.hpp"
#include "game/vehicle_setup/showroom/vehicle_selection.hpp"

namespace vex {
namespace {

using ui_kit::AddButton;

// Headless, steps through the line-up, drives the chosen vehicle off, swaps it for the other
// demo vehicle on the road and drives on, printing each step; with a player it does nothing.
class SelectionCourse final : public Behaviour {
 public:
  // All four are set right after the component is added. Without a selection the course merely
  // idles, but steps 2 and 3 dereference the other three, so they must be set by then.
  Ref<TORV_VehicleSelection> selection;
  Ref<TORV_DemoSpawner> spawner;
  Ref<GameObject> selectionButtons;
  Ref<GameObject> roadButtons;

  // Static, so that the Select button's listener can call it without a course object.
  static void Confirm(TORV_VehicleSelection& chosen, GameObject& lineUpButtons,
                      GameObject& driveButtons) {
    chosen.ConfirmSelection();
    lineUpButtons.SetActive(false);
    driveButtons.SetActive(true);
  }

 protected:
  void Update() override {
    if (!Application::IsHeadless()) return;
    TORV_VehicleSelection* lineUp = selection.Get();
    if (!lineUp) return;
    // Step times count from the scene's load, not from the step before. The else-if chain runs at
    // most one step a frame, so after a long frame the steps still come one by one and in order.
    const float now = Time::TimeSinceSceneLoad();
    if (step_ == 0 && now >= 1.f) {
      lineUp->SelectNext();
      Report("next");
    } else if (step_ == 1 && now >= 2.f) {
      lineUp->SelectPrevious();
      Report("previous");
    } else if (step_ == 2 && now >= 3.f) {
      Confirm(*lineUp, *selectionButtons, *roadButtons);
      Report("confirmed");
    } else if (step_ == 3 && now >= 9.f) {
      TORV_DemoSpawner& swap = *spawner;
      // Wraps past the end: with three vehicles and index 2 chosen, (2 + 1) % 3 = 0. The remainder
      // needs a list that is not empty; with a single vehicle it picks the same one again.
      swap.SelectVehicle((lineUp->selectedIndex + 1) % static_cast<int>(lineUp->vehicles.size()));
      swap.Spawn();
      Report("swapped");
    } else if (step_ == 4 && now >= 15.f) {
      Report("driven");
    }
    // Called every frame and not just at a step, because the inputs have to be handed over
    // continuously. It does nothing until there is a current vehicle.
    Drive();
  }

 private:
  void Report(const char* what) {
    // This is what moves the course on: a step that did not report would run again in the next
    // frame.
    ++step_;
    // Before a vehicle is confirmed there may be no current one, so the line-up's selected vehicle
    // is reported instead, or "none" at speed 0 if that is missing too.
    TORV_CarController* shown = TORV_SceneManager::Instance().currentVehicle.Get();
    if (!shown) shown = selection->Selected();
    const std::string name = shown ? shown->GetGameObject().GetName() : "none";
    const float speed = shown ? shown->speed : 0.f;
    fmt::print("vehicle selection: t {:5.1f} s  {:9}  {}  index {}  speed {:5.1f} km/h\n",
               Time::TimeSinceSceneLoad(), what, name, selection->selectedIndex, speed);
  }

  void Drive() {
    TORV_CarController* vehicle = TORV_SceneManager::Instance().currentVehicle.Get();
    if (!vehicle) return;
    // Simple on-off control: throttle 0.6 below 40 km/h and none from 40 up, so the speed settles
    // around 40.
    record_->throttleInput = vehicle->speed < 40.f ? 0.6f : 0.f;
    if (TORV_VehicleInput* input = vehicle->VehicleInput()) input->OverrideInputs(record_);
  }

  // One record for the whole course, changed in place and passed to whichever vehicle is current,
  // so it carries over a swap.
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
  int step_ = 0;
};

void BuildVehicleSelection(Scene& /*scene*/) {
  vehicle_demo::RegisterContent();
  auto* manager = GameObject::Create("Vehicle Scene Manager")->AddComponent<TORV_SceneManager>();
  // The line-up is not the player's until one is chosen.
  manager->registerSpawnedAsPlayer = false;
  // The boxes are given by centre and size. The turntable ends at z = 14 / 2 = 7, just where the
  // road begins at 307 - 600 / 2 = 7, and both have their top at -0.5 + 0.5 = 0. The field's top
  // lies lower, at -1.05 + 0.5 = -0.55, so it does not show through them.
  vehicle_demo::AddGround("Turntable", {0.f, -0.5f, 0.f}, {14.f, 1.f, 14.f},
                          TORV_DemoGrounds::Asphalt(), {0.55f, 0.55f, 0.6f, 1.f});
  vehicle_demo::AddGround("Road", {0.f, -0.5f, 307.f}, {16.f, 1.f, 600.f},
                          TORV_DemoGrounds::Asphalt(), {0.2f, 0.2f, 0.22f, 1.f});
  vehicle_demo::AddGround("Field", {0.f, -1.05f, 250.f}, {1000.f, 1.f, 1200.f},
                          TORV_DemoGrounds::Grass(), {0.22f, 0.45f, 0.18f, 1.f});
  vehicle_demo::AddSun();

  TORV_Camera& camera = TORV_DemoCameraRig::Build();
  // Serves both as the line-up's spawn point and as the point the camera circles, so moving it
  // moves the two together.
  GameObject* spot = GameObject::Create("Line-up Spot", {0.f, 0.6f, 0.f}, Quaternion::Identity());
  auto* circling = camera.GetGameObject().AddComponent<TORV_CirclingCamera>();
  circling->lookTarget = &spot->GetTransform();
  circling->distance = 7.f;
  circling->pitch = 15.f;
  // Fully set up but left off; this builder does not turn it on itself.
  circling->SetEnabled(false);

  GameObject* holder = GameObject::Create("Vehicle Selection");
  auto* selection = holder->AddComponent<TORV_VehicleSelection>();
  selection->spawnPoint = &spot->GetTransform();
  auto* spawner = holder->AddComponent<TORV_DemoSpawner>();

  GameObject* canvas = vehicle_demo::AddCanvas();
  AddVehicleMobileControls(*canvas);
  GameObject* lineUpButtons =
      ui_kit::AddHolder("Selection Buttons", *canvas, {0.f, -430.f}, {900.f, 120.f});
  GameObject* driveButtons =
      ui_kit::AddHolder("Road Buttons", *canvas, {0.f, 350.f}, {900.f, 100.f});
  AddButton("Previous Vehicle", *lineUpButtons, {-300.f, 0.f}, {220.f, 100.f}, "<", {})
      ->OnClick()
      .AddListener(selection, [selection] { selection->SelectPrevious(); });
  AddButton("Select Vehicle", *lineUpButtons, {0.f, 0.f}, {300.f, 100.f}, "Select", {})
      ->OnClick()
      .AddListener(selection, [selection, lineUpButtons, driveButtons] {
        SelectionCourse::Confirm(*selection, *lineUpButtons, *driveButtons);
      });
  AddButton("Next Vehicle", *lineUpButtons, {300.f, 0.f}, {220.f, 100.f}, ">", {})
      ->OnClick()
      .AddListener(selection, [selection] { selection->SelectNext(); });
  // On the road: a demo vehicle in place of the player's, or the line-up again.
  const auto demo = TORV_DemoVehicles::Instance();
  // Without the demo vehicles' list the count is 0: no car buttons are made, and Restart takes the
  // first place at -300.
  const int count = demo ? static_cast<int>(demo->vehicles.size()) : 0;
  for (int index = 0; index < count; ++index) {
    // Buttons 210 wide stand 230 apart, leaving gaps of 20. With two vehicles they are at -300 and
    // -70, and Restart follows at 160. Labels count from 1, while the index passed to the spawner
    // counts from 0.
    AddButton(fmt::format("Spawn Vehicle {}", index + 1), *driveButtons,
              {-300.f + 230.f * static_cast<float>(index), 0.f}, {210.f, 80.f},
              fmt::format("Car {}", index + 1), {})
        ->OnClick()
        .AddListener(spawner, [spawner, index] {
          // The index is captured by value, so each button keeps its own number after the loop has
          // moved on.
          spawner->SelectVehicle(index);
          spawner->Spawn();
        });
  }
  AddButton("Restart Scene", *driveButtons, {-300.f + 230.f * static_cast<float>(count), 0.f},
            {210.f, 80.f}, "Restart", {})
      ->OnClick()
      .AddListener(spawner, [spawner] { spawner->RestartScene(); });
  // The road buttons stay hidden until Confirm shows them.
  driveButtons->SetActive(false);
  AddDemoSceneSwitcher();

  auto* course = GameObject::Create("Selection Course")->AddComponent<SelectionCourse>();
  course->selection = selection;
  course->spawner = spawner;
  course->selectionButtons = lineUpButtons;
  course->roadButtons = driveButtons;
}

}  // namespace

void RegisterVehicleSelectionScene() {
  RegisterDemoScenesAsset();
  // Only the build function is handed over here; the scene's objects are made when it is called.
  SceneManager::Register(scene_index::kVehicleSelection,
                         Texts::Get(DemoSceneTexts::kSelectionScene), BuildVehicleSelection);
}

}  // namespace vex
