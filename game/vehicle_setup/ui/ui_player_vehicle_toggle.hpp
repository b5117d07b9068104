#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class TORV_CarController;

// A toggle's listener: on makes its vehicle the player vehicle (without control), off leaves
// the scene without one.
class TORV_UI_PlayerVehicleToggle : public TORV_UIComponent {
 public:
  Ref<TORV_CarController> vehicle;

  void Toggle(bool on);
};

}  // namespace vex
