#include "game/vehicle/powertrain/other_addons.hpp"

#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"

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

TORV_Dashboard* TORV_OtherAddons::GetDashboard() {
  if (!dashboard)
    dashboard = TORV_ComponentSearch::FindInDirectChildren<TORV_Dashboard>(GetTransform());
  return dashboard.Get();
}

void TORV_OtherAddons::SetDashboard(TORV_Dashboard* component) {
  dashboard = component;
}

TORV_WheelBlur* TORV_OtherAddons::GetWheelBlur() {
  if (!wheelBlur)
    wheelBlur = TORV_ComponentSearch::FindInDirectChildren<TORV_WheelBlur>(GetTransform());
  return wheelBlur.Get();
}

void TORV_OtherAddons::SetWheelBlur(TORV_WheelBlur* component) {
  wheelBlur = component;
}

}  // namespace vex
