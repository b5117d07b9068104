#pragma once

#include "game/vehicle/core/ui_component.hpp"

namespace vex {

// The player vehicle's UI canvas. It announces itself when enabled and when disabled, and the
// scene manager keeps it as the scene's vehicle canvas.
class TORV_DashboardUI : public TORV_UIComponent {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vex
