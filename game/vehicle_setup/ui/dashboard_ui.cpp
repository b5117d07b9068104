#include "game/vehicle_setup/ui/dashboard_ui.hpp"

#include "game/vehicle_setup/scene/events.hpp"

namespace vex {

void TORV_DashboardUI::OnEnable() {
  TORV_Events::RaiseUISpawned(this);
}

void TORV_DashboardUI::OnDisable() {
  TORV_Events::RaiseUIDestroyed(this);
}

}  // namespace vex
