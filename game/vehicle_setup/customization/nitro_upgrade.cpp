/*
 * Switches the nitro found through the vehicle's add-ons to match the level. Apply refuses when
 * the add-ons or the nitro are missing, which disables this upgrade; Restore passes over the same
 * gaps without refusing, so resetting a vehicle without nitro is no error.
 */
#include "game/vehicle_setup/customization/nitro_upgrade.hpp"

#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/vehicle_part.hpp"

namespace vex {

void TORV_NitroUpgrade::Apply() {
  TORV_OtherAddons* addons = TORV_VehiclePart(*this, &TORV_MainComponent::OtherAddons);
  if (!addons) return Refuse(CustomizationTexts::kNoAddons);
  TORV_Nos* nitro = addons->GetNos();
  if (!nitro) return Refuse(CustomizationTexts::kNoNitro);
  nitro->SetEnabled(level == 1);
}

void TORV_NitroUpgrade::Restore() {
  level = 0;
  TORV_OtherAddons* addons = TORV_VehiclePart(*this, &TORV_MainComponent::OtherAddons);
  if (TORV_Nos* nitro = addons ? addons->GetNos() : nullptr) nitro->SetEnabled(false);
}

}  // namespace vex
