/*
 * Lays out a road with a door across it and a showroom beside it, and connects one
 * TORV_CustomizationShowroom to both cameras, the parking spot and the showroom's screen. That
 * component holds whether the car is in or out: the leave button calls its ExitShowroom, and the
 * headless course reads InShowroom to tell when it may drive. The order of building matters, since
 * the spot must exist before its camera, and the screen before the course looks up its drag area.
 */
#include "app/scenes/vehicle_showroom_scene.hpp"

#include <fmt/format.h>

#include <memory>

#include "app/scenes/ui_kit.hpp"
#include "app/scenes/vehicle_customization_demo.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_demo_stage.hpp"
#include "app/scenes/vehicle_mobile_controls.hpp"
#include "engine/core/application.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/showroom/customization_showroom.hpp"
#include "game/vehicle_setup/showroom/showroom_camera.hpp"
#include "game/vehicle_setup/showroom/ui_showroom_drag_area.hpp"

namespace vex {
namespace {

constexpr float kDoorZ = 60.f;
// Uses the door's z, so the showroom stands level with the door, 14 to the side of the road's
// middle.
const Vector3 kShowroomSpot{14.f, 0.6f, kDoorZ};

// Headless, drives the car through the door, turns the showroom camera, leaves the showroom and
// drives on, printing each step; with a player at the keys it leaves the car alone.
class ShowroomCourse final : public Behaviour {
 public:
  // Both are set by the scene's builder. Without a showroom the course does nothing; the drag area
  // is dereferenced at step 1.
  Ref<TORV_CustomizationShowroom> showroom;
  Ref<TORV_UI_ShowroomDragArea> dragArea;

 protected:
  void Update() override {
    if (!Application::IsHeadless()) return;
    TORV_CarController* vehicle = TORV_SceneManager::Instance().currentVehicle.Get();
    TORV_CustomizationShowroom* room = showroom.Get();
    if (!vehicle || !room) return;
    const float now = Time::TimeSinceSceneLoad();
    // The first step waits for the car to arrive, not for a time, and entered_ becomes the zero
    // for the later ones. A car that enters at 9 s turns the camera at 10 s, leaves at 12 s and
    // reports for the last time at 17 s.
    if (step_ == 0 && room->InShowroom()) {
      entered_ = now;
      Report("in the showroom", *vehicle);
    } else if (step_ == 1 && now >= entered_ + 1.f) {
      // A made-up event with only its movement filled in, so the course turns the camera through
      // the same OnDrag call as a pointer would.
      PointerEventData drag;
      drag.delta = {120.f, -40.f};
      dragArea->OnDrag(drag);
      Report("turned the camera", *vehicle);
    } else if (step_ == 2 && now >= entered_ + 3.f) {
      room->ExitShowroom();
      Report("left the showroom", *vehicle);
    } else if (step_ == 3 && now >= entered_ + 8.f) {
      Report("drove on", *vehicle);
    }
    // Asked again after the steps, because step 2 may just have left the showroom; the car can
    // then drive on in the same frame. While it is inside, the course sends no inputs.
    if (room->InShowroom()) return;
    // Throttle 0.5 below 30 km/h and none from 30 up, which holds the car at about that speed on
    // its way to the door.
    record_->throttleInput = vehicle->speed < 30.f ? 0.5f : 0.f;
    if (TORV_VehicleInput* input = vehicle->VehicleInput()) input->OverrideInputs(record_);
  }

 private:
  void Report(const char* what, TORV_CarController& vehicle) {
    // Each step reports once, and the count raised here keeps it from running again.
    ++step_;
    const Vector3 at = vehicle.GetTransform().GetPosition();
    fmt::print("showroom: t {:5.1f} s  {:18}  at ({:.0f}, {:.0f})  speed {:5.1f} km/h\n",
               Time::TimeSinceSceneLoad(), what, at.x, at.z, vehicle.speed);
  }

  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
  float entered_ = 0.f;
  int step_ = 0;
};

// The door over the road: a trigger across it, and an arch that shows while the door is open.
GameObject* AddDoor() {
  GameObject* door =
      GameObject::Create("Showroom Door", {0.f, 1.f, kDoorZ}, Quaternion::Identity());
  auto* box = door->AddComponent<BoxCollider>();
  // As wide as the road, so a car on the road cannot pass beside it. Centred 1 up and 2 high, it
  // reaches from the ground to 2, and in depth from z 58.5 to 61.5.
  box->SetSize({16.f, 2.f, 3.f});
  box->SetTrigger(true);
  // The posts and the lintel hang under an object of their own, so the trigger can hide the arch
  // through its marker without switching off the door, which carries the collider and the trigger.
  GameObject* arch = GameObject::Create("Showroom Door Arch", &door->GetTransform());
  const auto look = SolidMaterial("Showroom Door Arch", {0.95f, 0.75f, 0.1f, 1.f});
  for (const float x : {-8.f, 8.f}) {
    GameObject* post = GameObject::Create("Showroom Door Post", &arch->GetTransform());
    // Measured from the door's centre, itself 1 above the ground: the post's centre is at 1 + 1 =
    // 2, and with a height of 4 it stands from 0 to 4.
    post->GetTransform().SetLocalPosition({x, 1.f, 0.f});
    AddShape(*post, PrimitiveMeshes::Box({0.4f, 4.f, 0.4f}), look);
  }
  GameObject* lintel = GameObject::Create("Showroom Door Lintel", &arch->GetTransform());
  lintel->GetTransform().SetLocalPosition({0.f, 3.f, 0.f});
  // 16.4 wide, the 16 between the posts' centres plus half a post of 0.2 at either end, so it ends
  // flush with their outer faces.
  AddShape(*lintel, PrimitiveMeshes::Box({16.4f, 0.4f, 0.4f}), look);
  auto* trigger = door->AddComponent<TORV_ShowroomTrigger>();
  trigger->marker = arch;
  return door;
}

TORV_ShowroomCamera* AddShowroomCamera(Transform& spot) {
  GameObject* object = GameObject::Create(
      "Showroom Camera", spot.GetPosition() + Vector3{0.f, 2.f, -8.f}, Quaternion::Identity());
  object->SetTag(Camera::kMainCameraTag);
  object->AddComponent<Camera>();
  auto* camera = object->AddComponent<TORV_ShowroomCamera>();
  // Keeps the address of the spot's transform, so the spot has to live as long as this camera.
  camera->target = &spot;
  camera->pitchAngle = 15.f;
  // Off once it is set up, so that this camera, though tagged as the main one, is not active while
  // the car is on the road.
  object->SetActive(false);
  return camera;
}

// The showroom's screen: the customization controls, an area to turn the camera by dragging and
// the way out.
GameObject* AddShowroomUI(TORV_CustomizationShowroom& showroom) {
  // The panel arrives with a parent already chosen. That parent is taken as the canvas for the new
  // layer, and the panel is then moved into the layer, so that one switch shows or hides the whole
  // screen.
  GameObject* panel = AddVehicleCustomizationPanel();
  GameObject* canvas = &panel->GetTransform().GetParent()->GetGameObject();
  GameObject* ui = ui_kit::AddLayer("Showroom UI", *canvas);
  // Fully transparent, as it is there only to take drags. It is added before the panel and the
  // button, which therefore lie in front of it and get their own presses.
  GameObject* drag = ui_kit::AddPanel("Showroom Drag Area", *ui, true, {0.f, 0.f, 0.f, 0.f});
  drag->AddComponent<TORV_UI_ShowroomDragArea>();
  panel->GetTransform().SetParent(&ui->GetTransform(), false);
  // The panel itself stays on from here; it is the layer around it that is switched.
  panel->SetActive(true);
  ui_kit::AddButton("Leave Showroom", *ui, {-760.f, -440.f}, {300.f, 100.f}, "Drive out", {})
      ->OnClick()
      .AddListener(&showroom, [&showroom] { showroom.ExitShowroom(); });
  ui->SetActive(false);
  return ui;
}

void BuildVehicleShowroom(Scene& /*scene*/) {
  vehicle_demo::RegisterContent();
  auto* manager = GameObject::Create("Vehicle Scene Manager")->AddComponent<TORV_SceneManager>();
  manager->registerSpawnedAsPlayer = false;
  // Runs from z = 250 - 300 = -50 to 550, so the car placed at z = 0 has road behind it as well as
  // ahead.
  vehicle_demo::AddGround("Road", {0.f, -0.5f, 250.f}, {16.f, 1.f, 600.f},
                          TORV_DemoGrounds::Asphalt(), {0.2f, 0.2f, 0.22f, 1.f});
  // From x = 14 - 6 = 8, the road's edge, to 20. Its top is at -0.49 + 0.5 = 0.01, a touch above
  // the road's 0.
  vehicle_demo::AddGround("Showroom Floor", {kShowroomSpot.x, -0.49f, kDoorZ}, {12.f, 1.f, 12.f},
                          TORV_DemoGrounds::Asphalt(), {0.75f, 0.75f, 0.8f, 1.f});
  vehicle_demo::AddGround("Field", {0.f, -1.05f, 250.f}, {1000.f, 1.f, 1200.f},
                          TORV_DemoGrounds::Grass(), {0.22f, 0.45f, 0.18f, 1.f});
  vehicle_demo::AddSun();
  AddDoor();
  GameObject* spot = GameObject::Create("Showroom Spot", kShowroomSpot, Quaternion::Identity());

  TORV_Camera& vehicleCamera = TORV_DemoCameraRig::Build();
  GameObject* holder = GameObject::Create("Customization Showroom");
  auto* showroom = holder->AddComponent<TORV_CustomizationShowroom>();
  showroom->vehicleCamera = &vehicleCamera;
  showroom->showroomCamera = AddShowroomCamera(spot->GetTransform());
  showroom->showroomSpot = &spot->GetTransform();

  // The demo car that carries a customizer.
  TORV_PackageAPI::SpawnVehicle(TORV_DemoCarPrefab::kName, {0.f, 0.6f, 0.f}, Quaternion::Identity(),
                                true, true, true);
  GameObject* canvas = vehicle_demo::AddCanvas();
  AddVehicleMobileControls(*canvas);
  showroom->showroomUI = AddShowroomUI(*showroom);
  AddDemoSceneSwitcher();

  auto* course = GameObject::Create("Showroom Course")->AddComponent<ShowroomCourse>();
  course->showroom = showroom;
  // The screen has already been switched off, so the search has to take in inactive objects, which
  // the argument asks for.
  course->dragArea = FindObjectOfType<TORV_UI_ShowroomDragArea>(true);
}

}  // namespace

void RegisterVehicleShowroomScene() {
  RegisterDemoScenesAsset();
  SceneManager::Register(scene_index::kVehicleShowroom, Texts::Get(DemoSceneTexts::kShowroomScene),
                         BuildVehicleShowroom);
}

}  // namespace vex
