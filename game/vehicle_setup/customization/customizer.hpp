#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/decal_manager.hpp"
#include "game/vehicle_setup/customization/neon_manager.hpp"
#include "game/vehicle_setup/customization/paint_manager.hpp"
#include "game/vehicle_setup/customization/siren_manager.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"
#include "game/vehicle_setup/customization/upgrade_manager.hpp"
#include "game/vehicle_setup/customization/wheel_manager.hpp"

namespace vex {

class Routine;

// Owns one vehicle's loadout: reads it from the key-value store, stores it as JSON text under
// its own key, and applies it at the chosen moment through the customization managers on its
// object or below it. Runs after the vehicle's other components.
class TORV_Customizer : public TORV_Component {
 public:
  static constexpr int kExecutionOrder = 10;

  // When the loadout is applied.
  enum class InitializeMethod { WhenCreated, WhenEnabled, BeforeFirstFrame, AfterFirstPhysicsStep };

  // The customizer of `vehicle`: the first one on a direct child of the vehicle root; none
  // without one (or without a vehicle).
  static TORV_Customizer* Of(TORV_MainComponent* vehicle);

  int ExecutionOrder() const override { return kExecutionOrder; }

  using TORV_Component::Initialize;
  // Applies the loadout through every manager there is: paint, wheels, upgrades, spoilers,
  // sirens, handling and suspension, decals, neons.
  void Initialize();
  // Replaces the loadout with the stored one. A stored text that cannot be read is logged and
  // copied under the key's unreadable-record key before anything can overwrite it; the vehicle
  // then starts from a default loadout.
  void LoadLoadout();
  void SaveLoadout();
  TORV_CustomizationLoadout& GetLoadout();
  // Deletes the stored loadout, starts a default one and gives the managers back the vehicle's
  // own parts and values.
  void ResetLoadout();
  void HideAll();
  void ShowAll();

  // The first manager of each kind on this object or below it (inactive ones included), kept
  // once found; none when there is none.
  TORV_PaintManager* GetPaintManager();
  TORV_WheelManager* GetWheelManager();
  TORV_UpgradeManager* GetUpgradeManager();
  TORV_SpoilerManager* GetSpoilerManager();
  TORV_SirenManager* GetSirenManager();
  TORV_CustomizationDataManager* GetCustomizationDataManager();
  TORV_DecalManager* GetDecalManager();
  TORV_NeonManager* GetNeonManager();

  // The key the loadout is stored under: `loadoutKey`, made this vehicle's own first when it is
  // still the package's default text (every vehicle would share that one entry).
  const std::string& LoadoutKey();
  // Where an unreadable stored loadout is kept.
  std::string UnreadableLoadoutKey();

  // The package's default key text.
  static std::string DefaultLoadoutKey();

  std::string loadoutKey = DefaultLoadoutKey();
  bool loadOnCreation = true;
  bool saveOnChange = true;
  InitializeMethod initializeMethod = InitializeMethod::BeforeFirstFrame;
  std::shared_ptr<TORV_CustomizationLoadout> loadout =
      std::make_shared<TORV_CustomizationLoadout>();
  Ref<TORV_PaintManager> paintManager;
  Ref<TORV_WheelManager> wheelManager;
  Ref<TORV_UpgradeManager> upgradeManager;
  Ref<TORV_SpoilerManager> spoilerManager;
  Ref<TORV_SirenManager> sirenManager;
  Ref<TORV_CustomizationDataManager> customizationDataManager;
  Ref<TORV_DecalManager> decalManager;
  Ref<TORV_NeonManager> neonManager;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  template <class T>
  T* Manager(Ref<T>& slot);
  // Warns when another live vehicle stores its loadout under the same key.
  void WarnOnSharedKey() const;
  Routine InitializeAfterPhysicsStep();
};

}  // namespace vex
