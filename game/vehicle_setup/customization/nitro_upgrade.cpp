#include "game/vehicle_setup/customization/nitro_upgrade.hpp"

#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/nos.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"

namespace vex {
namespace {

TORV_OtherAddons* AddonsOf(TORV_Component& upgrade) {
  TORV_CarController* vehicle = upgrade.CarController();
  return vehicle ? vehicle->OtherAddons() : nullptr;
}

}  // namespace

void TORV_NitroUpgrade::Apply() {
  TORV_OtherAddons* addons = AddonsOf(*this);
  if (!addons) return Refuse(CustomizationTexts::kNoAddons);
  TORV_Nos* nitro = addons->GetNos();
  if (!nitro) return Refuse(CustomizationTexts::kNoNitro);
  nitro->SetEnabled(level == 1);
}

void TORV_NitroUpgrade::Restore() {
  level = 0;
  TORV_OtherAddons* addons = AddonsOf(*this);
  if (TORV_Nos* nitro = addons ? addons->GetNos() : nullptr) nitro->SetEnabled(false);
}

}  // namespace vex
