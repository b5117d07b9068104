/*
 * Copies one manager's current choices into the loadout record, choosing the fields by the
 * run-time type of the component it is given. Data flows one way, from manager to record, and
 * nothing goes to the key-value store here. Fields that belong to the other managers keep what
 * they held.
 */
#include "game/vehicle_setup/customization/customization_loadout.hpp"

#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "game/vehicle_setup/customization/decal_manager.hpp"
#include "game/vehicle_setup/customization/neon_manager.hpp"
#include "game/vehicle_setup/customization/paint_manager.hpp"
#include "game/vehicle_setup/customization/siren_manager.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"
#include "game/vehicle_setup/customization/upgrade_manager.hpp"
#include "game/vehicle_setup/customization/wheel_manager.hpp"

namespace vex {

// The casts are tried in turn and the first match ends the chain, so one call takes over the state
// of one manager. Bringing the whole record up to date takes a call per manager.
void TORV_CustomizationLoadout::UpdateFrom(TORV_Component& component) {
  if (auto* wheels = dynamic_cast<TORV_WheelManager*>(&component)) {
    wheel = wheels->currentIndex;
  } else if (auto* upgrades = dynamic_cast<TORV_UpgradeManager*>(&component)) {
    engineLevel = upgrades->EngineLevel();
    brakeLevel = upgrades->BrakeLevel();
    handlingLevel = upgrades->HandlingLevel();
    speedLevel = upgrades->SpeedLevel();
    nosLevel = upgrades->NitroLevel();
  } else if (auto* painter = dynamic_cast<TORV_PaintManager*>(&component)) {
    paint = painter->currentColor;
  } else if (auto* spoilers = dynamic_cast<TORV_SpoilerManager*>(&component)) {
    spoiler = spoilers->currentIndex;
  } else if (auto* sirens = dynamic_cast<TORV_SirenManager*>(&component)) {
    siren = sirens->currentIndex;
  } else if (auto* data = dynamic_cast<TORV_CustomizationDataManager*>(&component)) {
    // This copies the shared pointer, not the record behind it: a later change made through the
    // manager's pointer shows in this loadout too, and a null pointer there becomes null here.
    customizationData = data->currentData;
  } else if (auto* decals = dynamic_cast<TORV_DecalManager*>(&component)) {
    decalIndexFront = decals->frontIndex;
    decalIndexBack = decals->backIndex;
    decalIndexLeft = decals->leftIndex;
    decalIndexRight = decals->rightIndex;
  } else if (auto* neons = dynamic_cast<TORV_NeonManager*>(&component)) {
    neonIndex = neons->currentIndex;
  }
}

}  // namespace vex
