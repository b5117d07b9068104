/*
 * Finds or creates the vehicle's upgrade components, gives them their stored levels and raises
 * them one step at a time. The getters cache each component in its Ref and return a usable
 * pointer, which is why the other methods dereference the result without a check. An upgrade's
 * level lives in the component itself; a raise applies it to the vehicle first and then records
 * it.
 */
#include "game/vehicle_setup/customization/upgrade_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/customization/brake_upgrade.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/engine_upgrade.hpp"
#include "game/vehicle_setup/customization/handling_upgrade.hpp"
#include "game/vehicle_setup/customization/nitro_upgrade.hpp"
#include "game/vehicle_setup/customization/speed_upgrade.hpp"

namespace vex {

// The upper bound of a level that may still be raised.
static constexpr int kHighestRaisableLevel = 4;

// Shared by the getters: the cached component first, then a search, then a new child object named
// from the text table. The search includes inactive objects, so that a switched-off upgrade is
// found again and not duplicated.
template <class T>
T* TORV_UpgradeManager::Upgrade(Ref<T>& slot, std::string_view nameKey) {
  if (T* known = slot.Get()) return known;
  T* found = GetGameObject().GetComponentInChildren<T>(true);
  if (!found) found = GameObject::Create(Texts::Get(nameKey), &GetTransform())->AddComponent<T>();
  slot = found;
  return found;
}

TORV_EngineUpgrade* TORV_UpgradeManager::GetEngineUpgrade() {
  return Upgrade(engineUpgrade, CustomizationTexts::kEngineUpgradeName);
}
TORV_BrakeUpgrade* TORV_UpgradeManager::GetBrakeUpgrade() {
  return Upgrade(brakeUpgrade, CustomizationTexts::kBrakeUpgradeName);
}
TORV_HandlingUpgrade* TORV_UpgradeManager::GetHandlingUpgrade() {
  return Upgrade(handlingUpgrade, CustomizationTexts::kHandlingUpgradeName);
}
TORV_SpeedUpgrade* TORV_UpgradeManager::GetSpeedUpgrade() {
  return Upgrade(speedUpgrade, CustomizationTexts::kSpeedUpgradeName);
}
TORV_NitroUpgrade* TORV_UpgradeManager::GetNitroUpgrade() {
  return Upgrade(nitroUpgrade, CustomizationTexts::kNitroUpgradeName);
}

// Reading a level can have a side effect: the getter creates the upgrade when the vehicle has none
// yet, and the level is then 0.
int TORV_UpgradeManager::EngineLevel() {
  return GetEngineUpgrade()->Level();
}
int TORV_UpgradeManager::BrakeLevel() {
  return GetBrakeUpgrade()->Level();
}
int TORV_UpgradeManager::HandlingLevel() {
  return GetHandlingUpgrade()->Level();
}
int TORV_UpgradeManager::SpeedLevel() {
  return GetSpeedUpgrade()->Level();
}
int TORV_UpgradeManager::NitroLevel() {
  return GetNitroUpgrade()->Level();
}

void TORV_UpgradeManager::Initialize() {
  const TORV_CustomizationLoadout* loadout = Loadout();
  // `level` is a pointer to a loadout field, which lets one lambda serve upgrades of different
  // types. Without a loadout the upgrade keeps the level it has, and it is still applied.
  const auto take = [loadout](TORV_UpgradeComponent& upgrade,
                              int TORV_CustomizationLoadout::*level) {
    if (loadout) upgrade.SetLevel(loadout->*level);
    upgrade.Initialize();
  };
  take(*GetEngineUpgrade(), &TORV_CustomizationLoadout::engineLevel);
  take(*GetBrakeUpgrade(), &TORV_CustomizationLoadout::brakeLevel);
  take(*GetHandlingUpgrade(), &TORV_CustomizationLoadout::handlingLevel);
  take(*GetSpeedUpgrade(), &TORV_CustomizationLoadout::speedLevel);
  take(*GetNitroUpgrade(), &TORV_CustomizationLoadout::nosLevel);
}

// An upgrade at 4 goes to 5; one at 5 returns before anything is applied or stored. For a nitro at
// 1, SetLevel refuses 2 because its maximum is 1, so the same level is applied and stored again.
template <class T>
void TORV_UpgradeManager::RaiseLevel(T& upgrade) {
  if (upgrade.Level() > kHighestRaisableLevel) return;
  upgrade.SetLevel(upgrade.Level() + 1);
  upgrade.Apply();
  RecordAndStore();
}

void TORV_UpgradeManager::UpgradeEngine() {
  RaiseLevel(*GetEngineUpgrade());
}
void TORV_UpgradeManager::UpgradeBrake() {
  RaiseLevel(*GetBrakeUpgrade());
}
void TORV_UpgradeManager::UpgradeHandling() {
  RaiseLevel(*GetHandlingUpgrade());
}
void TORV_UpgradeManager::UpgradeSpeed() {
  RaiseLevel(*GetSpeedUpgrade());
}
void TORV_UpgradeManager::UpgradeNitro() {
  RaiseLevel(*GetNitroUpgrade());
}

void TORV_UpgradeManager::SetBrakeLevel(int level) {
  // Only the upper end is checked here. SetLevel ignores a negative level, and Apply then writes
  // the current one again.
  if (level > kHighestRaisableLevel) return;
  TORV_BrakeUpgrade* brake = GetBrakeUpgrade();
  brake->SetLevel(level);
  brake->Apply();
}

// Goes through the getters, so an upgrade that does not exist yet is created and then reset.
void TORV_UpgradeManager::Restore() {
  GetEngineUpgrade()->Restore();
  GetBrakeUpgrade()->Restore();
  GetHandlingUpgrade()->Restore();
  GetSpeedUpgrade()->Restore();
  GetNitroUpgrade()->Restore();
}

}  // namespace vex
