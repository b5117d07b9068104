/*
 * Fetches the settings instance on first use and keeps it for later calls.
 */
#include "game/vehicle/core/ui_component.hpp"

#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {

TORV_Settings& TORV_UIComponent::Settings() {
  if (!settings) settings = TORV_Settings::Instance();
  return *settings;
}

}  // namespace vex
