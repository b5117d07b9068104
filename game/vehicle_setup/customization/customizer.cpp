/*
 * Loads a vehicle's stored loadout, hands it to the customization managers and writes it back as
 * JSON text. Awake reads the store first; then one of four life-cycle moments, picked by
 * initializeMethod, calls Initialize, which runs the managers in a fixed order. Managers are
 * looked up on demand and remembered in their slots. Enabled customizers also share one list,
 * which serves to warn when two of them store under the same key.
 */
#include "game/vehicle_setup/customization/customizer.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/json_record.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/vehicle_storage_key.hpp"
#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/customization/decal_manager.hpp"
#include "game/vehicle_setup/customization/neon_manager.hpp"
#include "game/vehicle_setup/customization/paint_manager.hpp"
#include "game/vehicle_setup/customization/siren_manager.hpp"
#include "game/vehicle_setup/customization/spoiler_manager.hpp"
#include "game/vehicle_setup/customization/upgrade_manager.hpp"
#include "game/vehicle_setup/customization/wheel_manager.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// Raw pointers to enabled components: each one leaves in its OnDisable.
std::vector<const TORV_Customizer*>& LiveCustomizers() {
  // A function-local static is built on first use, so the list exists by the time any customizer
  // asks for it, whatever the order in which source files initialize their globals.
  static std::vector<const TORV_Customizer*> live;
  return live;
}

}  // namespace

std::string TORV_Customizer::DefaultLoadoutKey() {
  // Registration has to come first: this function also supplies the initial value of the
  // loadoutKey member, so it runs while a customizer is being constructed, before any of its
  // life-cycle methods.
  RegisterCustomizationTexts();
  return Texts::Get(CustomizationTexts::kLoadoutKey);
}

TORV_Customizer* TORV_Customizer::Of(TORV_MainComponent* vehicle) {
  return vehicle
             ? TORV_ComponentSearch::FindInDirectChildren<TORV_Customizer>(vehicle->GetTransform())
             : nullptr;
}

void TORV_Customizer::Awake() {
  TORV_Component::Awake();
  // Loading precedes Initialize so that WhenCreated applies the stored loadout and not the default
  // one.
  if (loadOnCreation) LoadLoadout();
  if (initializeMethod == InitializeMethod::WhenCreated) Initialize();
}

void TORV_Customizer::OnEnable() {
  TORV_Component::OnEnable();
  // Called for its side effect: the default key text is replaced by the vehicle's own before keys
  // are compared and before this object joins the list.
  LoadoutKey();
  // Must run before push_back. Otherwise the customizer would find itself in the list and warn
  // about its own key.
  WarnOnSharedKey();
  LiveCustomizers().push_back(this);
  if (initializeMethod == InitializeMethod::WhenEnabled) Initialize();
}

void TORV_Customizer::OnDisable() {
  TORV_Component::OnDisable();
  // Takes the raw pointer out again, so the list does not keep a disabled customizer, and enabling
  // it again does not make it meet its own old entry.
  std::erase(LiveCustomizers(), this);
}

void TORV_Customizer::Start() {
  TORV_Component::Start();
  if (initializeMethod == InitializeMethod::BeforeFirstFrame) Initialize();
  if (initializeMethod == InitializeMethod::AfterFirstPhysicsStep) {
    StartRoutine(InitializeAfterPhysicsStep());
  }
}

Routine TORV_Customizer::InitializeAfterPhysicsStep() {
  // The routine suspends here and applies the loadout once it is resumed at the fixed step, so
  // Start returns before the managers are initialized this way.
  co_await NextFixedStep{};
  Initialize();
}

const std::string& TORV_Customizer::LoadoutKey() {
  // Only the default text is replaced; a key set by hand stays. After the replacement the
  // comparison fails, so later calls return the stored key, even if the object has been renamed
  // since. Because the key comes from the name, vehicles of the same name get the same key.
  if (loadoutKey == DefaultLoadoutKey()) {
    TORV_CarController* vehicle = CarController();
    // Without a car controller, the name of the customizer's own object is used.
    const GameObject& root = vehicle ? vehicle->GetGameObject() : GetGameObject();
    loadoutKey =
        TORV_VehicleStorageKey(root.GetName(), Texts::Get(CustomizationTexts::kLoadoutKeySuffix));
  }
  return loadoutKey;
}

void TORV_Customizer::WarnOnSharedKey() const {
  const bool shared = std::ranges::any_of(LiveCustomizers(), [this](const TORV_Customizer* other) {
    // The field is read directly because LoadoutKey is not const. Customizers in the list have
    // already had their keys settled in OnEnable.
    return other->loadoutKey == loadoutKey;
  });
  if (shared)
    LogVehicleText(LogLevel::Warning, CustomizationTexts::kSharedLoadoutKey, this, loadoutKey);
}

std::string TORV_Customizer::UnreadableLoadoutKey() {
  return LoadoutKey() + Texts::Get(CustomizationTexts::kUnreadableLoadoutSuffix);
}

void TORV_Customizer::Initialize() {
  // The result is not needed: the call creates a default loadout if there is none, for instance
  // after an unreadable record, before the managers run.
  GetLoadout();
  if (auto* manager = GetPaintManager()) manager->Initialize();
  if (auto* manager = GetWheelManager()) manager->Initialize();
  if (auto* manager = GetUpgradeManager()) manager->Initialize();
  if (auto* manager = GetSpoilerManager()) manager->Initialize();
  if (auto* manager = GetSirenManager()) manager->Initialize();
  if (auto* manager = GetCustomizationDataManager()) manager->Initialize();
  if (auto* manager = GetDecalManager()) manager->Initialize();
  if (auto* manager = GetNeonManager()) manager->Initialize();
}

void TORV_Customizer::LoadLoadout() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string& key = LoadoutKey();
  // With nothing stored, the current loadout is kept as it is and not reset to defaults.
  if (!store.HasKey(key)) return;
  const std::string text = store.GetString(key);
  std::optional<TORV_CustomizationLoadout> read = JsonRecord::Read<TORV_CustomizationLoadout>(text);
  if (!read) {
    // Kept aside before the next save writes over it, so that the player's customization can
    // still be recovered.
    const std::string keptUnder = UnreadableLoadoutKey();
    // There is one such entry per loadout key, so a later unreadable record takes the place of an
    // earlier copy.
    store.SetString(keptUnder, text);
    LogVehicleText(LogLevel::Error, CustomizationTexts::kUnreadableLoadout, this, key, keptUnder);
    // Left null on purpose: GetLoadout creates the default on the next access.
    loadout.reset();
    return;
  }
  // A record can be readable and still leave this pointer null. An empty handling record is put in
  // so that users of the loadout have one to work with.
  if (!read->customizationData)
    read->customizationData = std::make_shared<TORV_CustomizationData>();
  // This is a new object, so a holder of the previous shared pointer keeps the old loadout and
  // does not see the loaded one.
  loadout = std::make_shared<TORV_CustomizationLoadout>(std::move(*read));
}

void TORV_Customizer::SaveLoadout() {
  // Going through GetLoadout means a missing loadout is stored as a default one. saveOnChange is
  // not checked here; a direct call stores regardless of it.
  KeyValueStore::Instance().SetString(LoadoutKey(), JsonRecord::Write(GetLoadout()));
}

TORV_CustomizationLoadout& TORV_Customizer::GetLoadout() {
  if (!loadout) loadout = std::make_shared<TORV_CustomizationLoadout>();
  return *loadout;
}

void TORV_Customizer::ResetLoadout() {
  KeyValueStore& store = KeyValueStore::Instance();
  if (store.HasKey(LoadoutKey())) store.DeleteKey(LoadoutKey());
  // The fresh loadout is in place before the managers restore, so a manager that reads it
  // meanwhile sees defaults and not the old choices.
  loadout = std::make_shared<TORV_CustomizationLoadout>();
  if (auto* manager = GetPaintManager()) manager->Restore();
  if (auto* manager = GetWheelManager()) manager->Restore();
  if (auto* manager = GetUpgradeManager()) manager->Restore();
  if (auto* manager = GetSpoilerManager()) manager->Restore();
  if (auto* manager = GetSirenManager()) manager->Restore();
  if (auto* manager = GetCustomizationDataManager()) manager->Restore();
  if (auto* manager = GetDecalManager()) manager->Restore();
  if (auto* manager = GetNeonManager()) manager->Restore();
}

void TORV_Customizer::HideAll() {
  // Only parts that can be shown or hidden take part; paint, wheels, upgrades and handling stay
  // applied.
  if (auto* manager = GetSpoilerManager()) manager->HideAll();
  if (auto* manager = GetSirenManager()) manager->HideAll();
  if (auto* manager = GetDecalManager()) manager->HideAll();
  if (auto* manager = GetNeonManager()) manager->Hide();
}

void TORV_Customizer::ShowAll() {
  if (auto* manager = GetSpoilerManager()) manager->ShowAll();
  if (auto* manager = GetSirenManager()) manager->ShowAll();
  if (auto* manager = GetDecalManager()) manager->ShowAll();
  if (auto* manager = GetNeonManager()) manager->Show();
}

template <class T>
T* TORV_Customizer::Manager(Ref<T>& slot) {
  // A slot that already refers to a manager wins over the search. A failed search is not
  // remembered, so the next call looks again and can find a manager added in the meantime.
  if (T* known = slot.Get()) return known;
  slot = GetGameObject().GetComponentInChildren<T>(true);
  return slot.Get();
}

TORV_PaintManager* TORV_Customizer::GetPaintManager() {
  return Manager(paintManager);
}
TORV_WheelManager* TORV_Customizer::GetWheelManager() {
  return Manager(wheelManager);
}
TORV_UpgradeManager* TORV_Customizer::GetUpgradeManager() {
  return Manager(upgradeManager);
}
TORV_SpoilerManager* TORV_Customizer::GetSpoilerManager() {
  return Manager(spoilerManager);
}
TORV_SirenManager* TORV_Customizer::GetSirenManager() {
  return Manager(sirenManager);
}
TORV_CustomizationDataManager* TORV_Customizer::GetCustomizationDataManager() {
  return Manager(customizationDataManager);
}
TORV_DecalManager* TORV_Customizer::GetDecalManager() {
  return Manager(decalManager);
}
TORV_NeonManager* TORV_Customizer::GetNeonManager() {
  return Manager(neonManager);
}

}  // namespace vex
