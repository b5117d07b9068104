/*
 * Replaces the current vehicle with the chosen demo vehicle, and offers scene restart and quit.
 * Spawn checks the choice first, then reads the old vehicle's pose, and only then destroys it and
 * spawns the new one in that pose.
 */
#include "game/vehicle_setup/showroom/demo_spawner.hpp"

#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// The squared length below which a spot or a heading counts as none.
constexpr float kNearlyZero = 1e-10f;

}  // namespace

Quaternion TORV_DemoSpawner::HeadingOf(const Quaternion& rotation) {
  // Dropping the height of the forward vector removes pitch and roll but keeps the heading: a
  // vehicle yawed 90 degrees and pitched 30 comes out yawed 90 and level.
  Vector3 forward = rotation * Vector3::Forward();
  forward.y = 0.f;
  // A vertical heading leaves almost nothing after the flattening, and normalizing that would give
  // no usable direction.
  if (forward.SqrMagnitude() < kNearlyZero) return Quaternion::Identity();
  return Quaternion::LookRotation(forward.Normalized(), Vector3::Up());
}

void TORV_DemoSpawner::Awake() {
  RegisterPackageTexts();
}

void TORV_DemoSpawner::Spawn() {
  const auto demo = TORV_DemoVehicles::Instance();
  // A missing asset counts as zero vehicles, so the check below refuses any index and demo is
  // known to be set further down.
  const int count = demo ? static_cast<int>(demo->vehicles.size()) : 0;
  if (selectedIndex < 0 || selectedIndex >= count) {
    LogVehicleText(LogLevel::Warning, PanelTexts::kDemoVehicleRefused, this, selectedIndex, count);
    return;
  }
  TORV_SceneManager& manager = TORV_SceneManager::Instance();
  TORV_Camera* camera = manager.vehicleCamera.Get();
  if (camera) camera->SetCameraMode(cameraMode);

  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
  TORV_CarController* current = manager.currentVehicle.Get();
  if (current) {
    position = current->GetTransform().GetPosition();
    rotation = HeadingOf(current->GetTransform().GetRotation());
  }
  // A position at the origin stands for no place found. A vehicle within 0.00001 units of the
  // origin is therefore replaced at the camera too, if there is one.
  if (position.SqrMagnitude() < kNearlyZero && camera) {
    position = camera->GetTransform().GetPosition();
    rotation = HeadingOf(camera->GetTransform().GetRotation());
  }
  if (current) Object::Destroy(&current->GetGameObject());
  TORV_PackageAPI::SpawnVehicle(demo->vehicles[static_cast<std::size_t>(selectedIndex)], position,
                                rotation, true, true, true);
}

void TORV_DemoSpawner::RestartScene() {
  SceneManager::LoadScene(SceneManager::GetActiveScene().GetBuildIndex());
}

void TORV_DemoSpawner::Quit() {
  Application::Quit(0);
}

}  // namespace vex
