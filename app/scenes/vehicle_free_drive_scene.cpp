#include "app/scenes/vehicle_free_drive_scene.hpp"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/scenes/vehicle_dashboard.hpp"
#include "app/scenes/vehicle_demo_scenes.hpp"
#include "app/scenes/vehicle_demo_stage.hpp"
#include "app/scenes/vehicle_diagnostic_panels.hpp"
#include "app/scenes/vehicle_free_drive_zones.hpp"
#include "app/scenes/vehicle_mobile_controls.hpp"
#include "app/scenes/vehicle_rebind_menu.hpp"
#include "engine/core/application.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/demo/demo_camera_rig.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

constexpr float kRoadLength = 600.f;

// Headless, drives the player's car down the road at a steady pace and prints where it is once
// a second; with a player at the keys it leaves the car to the input manager.
class FreeDriveCourse final : public Behaviour {
 protected:
  void Update() override {
    TORV_CarController* vehicle = TORV_SceneManager::Instance().currentVehicle.Get();
    if (!vehicle) return;
    if (Application::IsHeadless()) {
      *record_ = TORV_Inputs();
      record_->throttleInput = vehicle->speed < 40.f ? 0.6f : 0.f;
      if (TORV_VehicleInput* input = vehicle->VehicleInput()) input->OverrideInputs(record_);
    }
    if (Time::ScaledTime() >= nextReport_) {
      nextReport_ += 1.f;
      const Vector3 at = vehicle->GetTransform().GetPosition();
      fmt::print("free drive: t {:5.1f} s  speed {:5.1f} km/h  at ({:.0f}, {:.0f})\n",
                 Time::ScaledTime(), vehicle->speed, at.x, at.z);
    }
  }

 private:
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
  float nextReport_ = 1.f;
};

void BuildVehicleFreeDrive(Scene& /*scene*/) {
  vehicle_demo::RegisterContent();
  auto* manager = GameObject::Create("Vehicle Scene Manager")->AddComponent<TORV_SceneManager>();
  // The scene chooses its player vehicle through the facade.
  manager->registerSpawnedAsPlayer = false;
  manager->hideUIWithoutVehicle = true;

  vehicle_demo::AddGround("Road", {0.f, -0.5f, kRoadLength / 2.f - 50.f}, {16.f, 1.f, kRoadLength},
                          TORV_DemoGrounds::Asphalt(), {0.2f, 0.2f, 0.22f, 1.f});
  vehicle_demo::AddGround("Field", {0.f, -1.05f, kRoadLength / 2.f}, {1000.f, 1.f, 1200.f},
                          TORV_DemoGrounds::Grass(), {0.22f, 0.45f, 0.18f, 1.f});

  AddVehicleFreeDriveZones();

  vehicle_demo::AddSun();

  // Before the car, so that the rig follows the car once it is the player's.
  TORV_DemoCameraRig::Build();
  const auto demo = TORV_DemoVehicles::Instance();
  TORV_CarController* car = nullptr;
  if (demo && !demo->vehicles.empty()) {
    car = TORV_PackageAPI::SpawnVehicle(demo->vehicles.front(), {0.f, 0.6f, 0.f},
                                        Quaternion::Identity(), true, true, true);
  }
  GameObject* canvas = vehicle_demo::AddCanvas();
  GameObject* mobilePanel = AddVehicleMobilePanel(*canvas);
  AddVehicleMobileControls(*mobilePanel);
  AddVehicleRebindMenu(*canvas);
  AddVehicleDashboard(*canvas, *mobilePanel);
  AddVehicleDiagnosticPanels(*canvas, car);
  AddDemoSceneSwitcher();
  GameObject::Create("Free Drive Course")->AddComponent<FreeDriveCourse>();
}

}  // namespace

void RegisterVehicleFreeDriveScene() {
  RegisterDemoScenesAsset();
  SceneManager::Register(scene_index::kVehicleFreeDrive,
                         Texts::Get(DemoSceneTexts::kFreeDriveScene), BuildVehicleFreeDrive);
}

}  // namespace vex
