/*
 * Activates the dashboard's customization panel when a vehicle with a customizer enters, and logs
 * an error when there is no dashboard.
 */
#include "game/vehicle_setup/zones/customization_panel_trigger.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/ui/dashboard_ui.hpp"
#include "game/vehicle_setup/zones/zone_vehicle.hpp"

namespace vex {

void TORV_CustomizationPanelTrigger::OnTriggerEnter(Collider& other) {
  // Vehicles without a customizer leave before the dashboard lookup, so they cannot log its
  // absence.
  if (!TORV_Customizer::Of(VehicleOf(other))) return;
  TORV_DashboardUI* dashboard = TORV_DashboardUI::Instance();
  if (!dashboard) {
    RegisterPackageTexts();
    Log::Error("{}", Texts::Get(PackageTexts::kNoDashboard));
    return;
  }
  if (GameObject* panel = dashboard->customizationPanel.Get()) panel->SetActive(true);
}

}  // namespace vex
