/*
 * Runs the vehicle line-up, from restoring the stored choice to handing over the confirmed
 * vehicle. Start reads the stored index and SpawnAll fills the list, corrects the index and shows
 * one vehicle. Stepping changes the index and the visibility, while the store is written only on
 * confirming. The index counts places in the spawned list, not names in the demo asset.
 */
#include "game/vehicle_setup/showroom/vehicle_selection.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/camera/circling_camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

void TORV_VehicleSelection::Start() {
  // The store key below is itself a registered text, so registration comes first.
  RegisterPackageTexts();
  if (!vehicleCamera) vehicleCamera = TORV_SceneManager::Instance().vehicleCamera;
  selectedIndex = KeyValueStore::Instance().GetInt(Texts::Get(PanelTexts::kSelectedVehicleKey), 0);
  SpawnAll();
}

void TORV_VehicleSelection::SpawnAll() {
  const Transform& spot = spawnPoint ? *spawnPoint.Get() : GetTransform();
  if (const auto demo = TORV_DemoVehicles::Instance()) {
    for (const std::string& name : demo->vehicles) {
      TORV_CarController* vehicle = TORV_PackageAPI::SpawnVehicle(
          name, spot.GetPosition(), spot.GetRotation(), false, false, false);
      // A failed spawn leaves no gap: if the second of three names fails, the third gets index 1.
      if (!vehicle) continue;
      vehicle->GetGameObject().SetActive(false);
      vehicles.emplace_back(vehicle);
    }
  }
  // The index can be checked only after the list is filled, and must be corrected before a vehicle
  // is shown.
  KeepIndexInLineUp();
  ShowSelected();
  SetCircling(true);
}

void TORV_VehicleSelection::KeepIndexInLineUp() {
  const int count = static_cast<int>(vehicles.size());
  // With three vehicles a stored 5 is logged and becomes 0. With none, 5 is kept without a warning
  // and Selected returns null.
  if (selectedIndex >= 0 && (selectedIndex < count || count == 0)) return;
  LogVehicleText(LogLevel::Warning, PanelTexts::kStoredSelectionRefused, this, selectedIndex,
                 count);
  selectedIndex = 0;
}

TORV_CarController* TORV_VehicleSelection::Selected() const {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(vehicles.size())) return nullptr;
  return vehicles[static_cast<std::size_t>(selectedIndex)].Get();
}

void TORV_VehicleSelection::ShowSelected() {
  for (const Ref<TORV_CarController>& vehicle : vehicles) {
    // The reference is tested because a vehicle may have been destroyed since it was spawned.
    if (vehicle) vehicle->GetGameObject().SetActive(false);
  }
  if (TORV_CarController* shown = Selected()) shown->GetGameObject().SetActive(true);
}

void TORV_VehicleSelection::SelectNext() {
  if (vehicles.empty()) return;
  // Wraps at the end: with three vehicles, 2 goes to 0. SelectPrevious wraps the other way, from 0
  // to 2.
  selectedIndex = selectedIndex + 1 >= static_cast<int>(vehicles.size()) ? 0 : selectedIndex + 1;
  ShowSelected();
}

void TORV_VehicleSelection::SelectPrevious() {
  if (vehicles.empty()) return;
  selectedIndex = selectedIndex - 1 < 0 ? static_cast<int>(vehicles.size()) - 1 : selectedIndex - 1;
  ShowSelected();
}

void TORV_VehicleSelection::ConfirmSelection() {
  TORV_CarController* chosen = Selected();
  // With nothing to confirm, neither the store nor the player vehicle is touched.
  if (!chosen) return;
  if (TORV_Camera* camera = TORV_SceneManager::Instance().vehicleCamera.Get()) {
    camera->SetCameraMode(CameraMode::TPS);
  }
  TORV_PackageAPI::SetPlayerVehicle(chosen, true, true);
  chosen->StartEngine();
  chosen->canControl = true;
  // Stored before the next scene is loaded, so the choice is already kept when this screen goes
  // away.
  KeyValueStore::Instance().SetInt(Texts::Get(PanelTexts::kSelectedVehicleKey), selectedIndex);
  SetCircling(false);
  if (!nextScene.empty() && nextScene != BlankText()) LoadNextScene();
}

void TORV_VehicleSelection::LoadNextScene() {
  SceneManager::LoadScene(nextScene);
}

void TORV_VehicleSelection::SetCircling(bool on) {
  TORV_Camera* camera = vehicleCamera.Get();
  if (!camera) return;
  if (auto* circling = camera->GetGameObject().GetComponent<TORV_CirclingCamera>()) {
    circling->SetEnabled(on);
  }
}

}  // namespace vex
