#include "game/vehicle/powertrain/other_addons.hpp"

#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"

namespace vex {

bool TORV_OtherAddons::RegisterInto(TORV_MainComponent& car) {
  car.otherAddons = this;
  return true;
}

TORV_BodyTilt* TORV_OtherAddons::GetBodyTilt() {
  if (!bodyTilt)
    bodyTilt = TORV_ComponentSearch::FindInDirectChildren<TORV_BodyTilt>(GetTransform());
  return bodyTilt.Get();
}

TORV_Nos* TORV_OtherAddons::GetNos() {
  if (!nitro) nitro = TORV_ComponentSearch::FindInDirectChildren<TORV_Nos>(GetTransform());
  return nitro.Get();
}

}  // namespace vex
