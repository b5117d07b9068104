#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// The nitro add-on, registered into the add-ons container; the nitro upgrade switches it on
// and off.
class TORV_Nos : public TORV_Component {
 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
