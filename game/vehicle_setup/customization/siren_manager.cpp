/*
 * Switches siren objects so that at most one is active after a load or an upgrade. HideAll and
 * ShowAll change only what is visible and leave `currentIndex` alone, whereas Restore clears the
 * choice as well.
 */
#include "game/vehicle_setup/customization/siren_manager.hpp"

#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/shown_parts.hpp"
#include "game/vehicle_setup/customization/siren.hpp"

namespace vex {

void TORV_SirenManager::Initialize() {
  if (sirens.empty()) return;
  // Hidden before the loadout is looked up, so a vehicle without one starts with no siren showing.
  TORV_ShownParts::ShowEach(sirens, false);
  const TORV_CustomizationLoadout* loadout = Loadout();
  if (!loadout) return;
  currentIndex = loadout->siren;
  if (currentIndex != -1) TORV_ShownParts::ShowOnly(sirens, currentIndex);
}

void TORV_SirenManager::Upgrade(int index) {
  if (sirens.empty()) return;
  currentIndex = index;
  TORV_ShownParts::ShowOnly(sirens, index);
  RecordAndStore();
}

void TORV_SirenManager::Restore() {
  currentIndex = -1;
  TORV_ShownParts::ShowEach(sirens, false);
}

void TORV_SirenManager::HideAll() {
  TORV_ShownParts::ShowEach(sirens, false);
}

void TORV_SirenManager::ShowAll() {
  TORV_ShownParts::ShowEach(sirens, true);
}

}  // namespace vex
