#pragma once

#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/powertrain/nos.hpp"

namespace vex {

// The container of a vehicle's optional add-ons; each add-on registers into its slot.
class TORV_OtherAddons : public TORV_Component {
 public:
  // The body tilt add-on: its slot, else the first one on a direct child.
  TORV_BodyTilt* GetBodyTilt();
  // The nitro add-on: its slot, else the first one on a direct child.
  TORV_Nos* GetNos();

  Ref<TORV_BodyTilt> bodyTilt;
  Ref<TORV_Nos> nitro;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
