#pragma once

#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"

namespace vex {

// The container of a vehicle's optional add-ons; each add-on registers into its slot.
class TORV_OtherAddons : public TORV_Component {
 public:
  // The body tilt add-on: its slot, else the first one on a direct child.
  TORV_BodyTilt* GetBodyTilt();

  Ref<TORV_BodyTilt> bodyTilt;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
