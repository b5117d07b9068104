#pragma once

#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/powertrain/nos.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"

namespace vex {

// The container of a vehicle's optional add-ons; each add-on registers into its slot.
class TORV_OtherAddons : public TORV_Component {
 public:
  // The body tilt add-on: its slot, else the first one on a direct child.
  TORV_BodyTilt* GetBodyTilt();
  // The same for the interior dashboard, the wheel blur and the nitro.
  TORV_Dashboard* GetDashboard();
  void SetDashboard(TORV_Dashboard* component);
  TORV_WheelBlur* GetWheelBlur();
  void SetWheelBlur(TORV_WheelBlur* component);
  TORV_Nos* GetNos();

  Ref<TORV_BodyTilt> bodyTilt;
  Ref<TORV_Nos> nitro;
  Ref<TORV_Dashboard> dashboard;
  Ref<TORV_WheelBlur> wheelBlur;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
