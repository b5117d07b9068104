/*
 * Holds what the concrete upgrades share: registering their texts, turning a level into a share
 * and giving up with a logged error.
 */
#include "game/vehicle_setup/customization/upgrade_component.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

TORV_UpgradeComponent::TORV_UpgradeComponent() {
  RegisterCustomizationTexts();
}

float TORV_UpgradeComponent::LevelShare() const {
  // Level 3 gives 0.6. The clamp matters because `level` is public and can be written without
  // SetLevel's range check.
  return std::clamp(static_cast<float>(level) / 5.f, 0.f, 1.f);
}

void TORV_UpgradeComponent::Refuse(std::string_view textKey) {
  TORV_CarController* vehicle = CarController();
  const GameObject& root = vehicle ? vehicle->GetGameObject() : GetGameObject();
  LogVehicleText(LogLevel::Error, textKey, this, root.GetName());
  SetEnabled(false);
}

}  // namespace vex
