/*
 * Keeps a dropdown in step with the player vehicle's gearbox. The vehicle is looked up through the
 * scene manager on enable and on each pick, and is handed over by the vehicle-changed event in
 * between. ShowGearbox then maps the transmission type to an option, and OnValueChanged maps an
 * option back to the type.
 */
#include "game/vehicle_setup/ui/ui_transmission_dropdown.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/dropdown.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/gearbox.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

// Null when there is no scene manager or it has no current vehicle.
TORV_CarController* PlayerVehicle() {
  TORV_SceneManager* manager = TORV_SceneManager::Find();
  return manager ? manager->currentVehicle.Get() : nullptr;
}

}  // namespace

void TORV_UI_TransmissionDropdown::Awake() {
  // The callback captures this, so the subscription must not outlive the component; OnDestroy lets
  // it go.
  onVehicleChanged_ =
      TORV_Events::onVehicleChangedToVehicle.Subscribe([this](TORV_CarController* changed) {
        vehicle = changed;
        ShowGearbox();
      });
}

void TORV_UI_TransmissionDropdown::OnEnable() {
  vehicle = PlayerVehicle();
  ShowGearbox();
}

void TORV_UI_TransmissionDropdown::OnDestroy() {
  onVehicleChanged_ = {};
}

void TORV_UI_TransmissionDropdown::ShowGearbox() {
  TORV_CarController* car = vehicle.Get();
  const TORV_Gearbox* gearbox = car ? car->Gearbox() : nullptr;
  Dropdown* dropdown = GetGameObject().GetComponent<Dropdown>();
  // Without a gearbox the last option stays on show.
  if (!gearbox || !dropdown) return;
  switch (gearbox->transmissionType) {
    case TransmissionType::Automatic:
      dropdown->SetValueWithoutNotify(0);
      break;
    case TransmissionType::Automatic_DNRP:
      dropdown->SetValueWithoutNotify(1);
      break;
    case TransmissionType::Manual:
      dropdown->SetValueWithoutNotify(2);
      break;
  }
}

void TORV_UI_TransmissionDropdown::OnValueChanged(int option) {
  // Looked up afresh, so the pick goes to the vehicle that is current now.
  vehicle = PlayerVehicle();
  TORV_CarController* car = vehicle.Get();
  TORV_Gearbox* gearbox = car ? car->Gearbox() : nullptr;
  if (!gearbox) return;
  // The order must match the numbers in ShowGearbox: option 2 writes Manual, and Manual shows as
  // 2.
  constexpr TransmissionType kOptions[] = {
      TransmissionType::Automatic, TransmissionType::Automatic_DNRP, TransmissionType::Manual};
  if (option >= 0 && option < 3) gearbox->transmissionType = kOptions[option];
}

}  // namespace vex
