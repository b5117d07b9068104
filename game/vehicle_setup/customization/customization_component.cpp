/*
 * Links a customization manager to its vehicle's customizer and to the loadout held there. Every
 * access goes through one lookup that logs when it fails, so callers only test for null. After a
 * change, a manager copies its state into the loadout, and the customizer then stores it if it
 * saves on every change.
 */
#include "game/vehicle_setup/customization/customization_component.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

TORV_CustomizationComponent::TORV_CustomizationComponent() {
  RegisterCustomizationTexts();
}

void TORV_CustomizationComponent::InitializeCustomization(TORV_CarController* controller) {
  // Registered as a vehicle component already: only the vehicle is taken again.
  SetCarController(controller);
}

TORV_Customizer* TORV_CustomizationComponent::CustomizerOrLog() {
  TORV_CarController* vehicle = CarController();
  if (TORV_Customizer* customizer = TORV_Customizer::Of(vehicle)) return customizer;
  // The error names the vehicle's object, or this component's own object while no vehicle is set.
  const GameObject& root = vehicle ? vehicle->GetGameObject() : GetGameObject();
  LogVehicleText(LogLevel::Error, CustomizationTexts::kNoCustomizer, this, root.GetName());
  return nullptr;
}

TORV_CustomizationLoadout* TORV_CustomizationComponent::Loadout() {
  TORV_Customizer* customizer = CustomizerOrLog();
  return customizer ? &customizer->GetLoadout() : nullptr;
}

// `component` may be a different one from this manager; the loadout is still the one of this
// manager's vehicle.
void TORV_CustomizationComponent::UpdateLoadout(TORV_Component& component) {
  if (TORV_Customizer* customizer = CustomizerOrLog()) {
    customizer->GetLoadout().UpdateFrom(component);
  }
}

void TORV_CustomizationComponent::SaveLoadout() {
  if (TORV_Customizer* customizer = CustomizerOrLog()) customizer->SaveLoadout();
}

void TORV_CustomizationComponent::RecordAndStore() {
  TORV_Customizer* customizer = CustomizerOrLog();
  if (!customizer) return;
  // The loadout is updated before the save, otherwise the stored copy would lack the change just
  // made.
  customizer->GetLoadout().UpdateFrom(*this);
  if (customizer->saveOnChange) customizer->SaveLoadout();
}

}  // namespace vex
