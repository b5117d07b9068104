/*
 * Builds the free-drive scene and runs a small behaviour that drives and reports on the car. The
 * build goes from assets and scene manager to ground, zones, camera rig and car, and ends with the
 * UI. The manager's flags and the rig have to be in place before the car is spawned. Once the
 * scene runs, the behaviour asks the scene manager for the current vehicle in every update, so it
 * holds no pointer to a car that may change or go.
 */
#include "app/scenes/vehicle_free_drive_scene.hpp"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/scenes/menu_widgets.hpp"
#include "app/scenes/vehicle_dashboard.hpp"
#include "app/scenes/vehicle_free_drive_zones.hpp"
#include "app/scenes/vehicle_mobile_controls.hpp"
#include "app/scenes/vehicle_rebind_menu.hpp"
#include "engine/core/application.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"
#include "game/vehicle_setup/demo/demo_content.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

// The same key as DemoSceneTexts::kFreeDriveScene, which the switcher's asset reads; the two
// strings have to stay equal.
constexpr std::string_view kSceneName = "scene.vehicleFreeDrive";
constexpr float kRoadLength = 600.f;

void AddGround(const char* name, const Vector3& centre, const Vector3& size,
               const std::shared_ptr<PhysicsMaterial>& ground, const Color& look) {
  GameObject* object = GameObject::Create(name, centre, Quaternion::Identity());
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetSharedMaterial(ground);
  AddShape(*object, PrimitiveMeshes::Box(size), SolidMaterial(name, look));
}

// Headless, drives the player's car down the road at a steady pace and prints where it is once
// a second; with a player at the keys it leaves the car to the input manager.
class FreeDriveCourse final : public Behaviour {
 protected:
  void Update() override {
    TORV_CarController* vehicle = TORV_SceneManager::Instance().currentVehicle.Get();
    // Without a vehicle there is nothing to drive or report, so the update ends here and the
    // report time stands still.
    if (!vehicle) return;
    if (Application::IsHeadless()) {
      *record_ = TORV_Inputs();
      // The record was reset just above, so every input but the throttle is at its default.
      // Throttle is 0.6 below 40 km/h and 0 from there on: at 39 the car still pulls, at 40 it
      // coasts until it drops below again.
      record_->throttleInput = vehicle->speed < 40.f ? 0.6f : 0.f;
      if (TORV_VehicleInput* input = vehicle->VehicleInput()) input->OverrideInputs(record_);
    }
    if (Time::ScaledTime() >= nextReport_) {
      // Steps on from the time that was due, not from the current time, so late frames don't add
      // up: a report due at 5 and printed at 5.02 is followed by one due at 6.
      nextReport_ += 1.f;
      const Vector3 at = vehicle->GetTransform().GetPosition();
      fmt::print("free drive: t {:5.1f} s  speed {:5.1f} km/h  at ({:.0f}, {:.0f})\n",
                 Time::ScaledTime(), vehicle->speed, at.x, at.z);
    }
  }

 private:
  // One record for the behaviour's whole life, refilled in place and handed to the vehicle's input
  // again in each headless update.
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
  float nextReport_ = 1.f;
};

// The package's UI canvas over the drive.
GameObject* AddCanvas() {
  if (!FindObjectOfType<EventSystem>()) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  GameObject* canvas = GameObject::Create("Vehicle Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(menu_widgets::kReferenceScreen);
  // Halfway between matching width and matching height, so both sides of the screen count equally
  // in the UI's scale.
  scaler->SetMatchWidthOrHeight(0.5f);
  return canvas;
}

void BuildVehicleFreeDrive(Scene& /*scene*/) {
  TORV_DemoGrounds::RegisterAssets();
  TORV_DemoContentAssets::Register();
  // Created ahead of the car, since the flags below concern spawned vehicles and have to be set
  // before the first one appears.
  auto* manager = GameObject::Create("Vehicle Scene Manager")->AddComponent<TORV_SceneManager>();
  // The scene chooses its player vehicle through the facade.
  manager->registerSpawnedAsPlayer = false;
  manager->hideUIWithoutVehicle = true;

  // The centre at z 250 makes the road run from -50 to 550, so the car spawned at z 0 has 50 of
  // road behind it. Its top lies at y 0, the height the zone pads and cones are placed for.
  AddGround("Road", {0.f, -0.5f, kRoadLength / 2.f - 50.f}, {16.f, 1.f, kRoadLength},
            TORV_DemoGrounds::Asphalt(), {0.2f, 0.2f, 0.22f, 1.f});
  // The field's top is at y -0.55, below the road's, so the two surfaces never share a plane where
  // the field passes under the road.
  AddGround("Field", {0.f, -1.05f, kRoadLength / 2.f}, {1000.f, 1.f, 1200.f},
            TORV_DemoGrounds::Grass(), {0.22f, 0.45f, 0.18f, 1.f});

  AddVehicleFreeDriveZones();

  GameObject* sun = GameObject::Create("Sun", Vector3::Zero(), Quaternion::Euler(50.f, -30.f, 0.f));
  Light* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetIntensity(1.f);

  // Before the car, so that the rig follows the car once it is the player's.
  TORV_DemoCameraRig::Build();
  const auto demo = TORV_DemoVehicles::Instance();
  // With no demo vehicles the scene is still built, just without a car.
  if (demo && !demo->vehicles.empty()) {
    // Spawned 0.6 above the road's top, so the car comes down onto its wheels instead of starting
    // inside the ground.
    TORV_PackageAPI::SpawnVehicle(demo->vehicles.front(), {0.f, 0.6f, 0.f}, Quaternion::Identity(),
                                  true, true, true);
  }
  GameObject* canvas = AddCanvas();
  // The same panel goes to the mobile controls, which fill it, and then to the dashboard, which
  // shows it.
  GameObject* mobilePanel = AddVehicleMobilePanel(*canvas);
  AddVehicleMobileControls(*mobilePanel);
  AddVehicleRebindMenu(*canvas);
  AddVehicleDashboard(*canvas, *mobilePanel);
  GameObject::Create("Free Drive Course")->AddComponent<FreeDriveCourse>();
}

}  // namespace

void RegisterVehicleFreeDriveScene() {
  // Stored first, because the registration below reads the scene's name back from the table.
  Texts::Set(kSceneName, "VehicleFreeDrive");
  SceneManager::Register(scene_index::kVehicleFreeDrive, Texts::Get(kSceneName),
                         BuildVehicleFreeDrive);
}

}  // namespace vex
