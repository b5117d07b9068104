#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle_setup/customization/brake_upgrade.hpp"
#include "game/vehicle_setup/customization/customization_component.hpp"
#include "game/vehicle_setup/customization/engine_upgrade.hpp"
#include "game/vehicle_setup/customization/handling_upgrade.hpp"
#include "game/vehicle_setup/customization/nitro_upgrade.hpp"
#include "game/vehicle_setup/customization/speed_upgrade.hpp"

namespace vex {

// The vehicle's five upgrades, each on a child object: engine, brake, handling and speed go
// from level 0 to 5, the nitro from 0 to 1. Their levels are the loadout's.
class TORV_UpgradeManager : public TORV_CustomizationComponent {
 public:
  using TORV_CustomizationComponent::Initialize;

  // Each upgrade: the first one on this object or below it (inactive ones included), else one
  // made on a new child object. There always is one.
  TORV_EngineUpgrade* GetEngineUpgrade();
  TORV_BrakeUpgrade* GetBrakeUpgrade();
  TORV_HandlingUpgrade* GetHandlingUpgrade();
  TORV_SpeedUpgrade* GetSpeedUpgrade();
  TORV_NitroUpgrade* GetNitroUpgrade();

  int EngineLevel();
  int BrakeLevel();
  int HandlingLevel();
  int SpeedLevel();
  int NitroLevel();

  // Takes each stored level that lies within its upgrade's range and applies every upgrade.
  void Initialize();
  // One level up (the nitro stays at 1), applied, recorded and stored; nothing at level 5.
  void UpgradeEngine();
  void UpgradeBrake();
  void UpgradeHandling();
  void UpgradeSpeed();
  void UpgradeNitro();
  // Sets and applies a brake level of at most 4, without recording it.
  void SetBrakeLevel(int level);
  // Every upgrade back to level 0 and the vehicle's own values; nothing is recorded.
  void Restore();

  Ref<TORV_EngineUpgrade> engineUpgrade;
  Ref<TORV_BrakeUpgrade> brakeUpgrade;
  Ref<TORV_HandlingUpgrade> handlingUpgrade;
  Ref<TORV_SpeedUpgrade> speedUpgrade;
  Ref<TORV_NitroUpgrade> nitroUpgrade;

 private:
  template <class T>
  T* Upgrade(Ref<T>& slot, std::string_view nameKey);
  template <class T>
  void RaiseLevel(T& upgrade);
};

}  // namespace vex
