/*
 * Moves binding overrides between the live action set and one entry of the key-value store, as
 * JSON text. Both directions do nothing when the action set is unavailable, and both register the
 * package texts first because the entry's key is looked up there.
 */
#include "game/vehicle_setup/rebind/rebind_save_load.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input_action_asset.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/vehicle_setup/content/content_assets.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

InputActionAsset* Actions() {
  const auto asset = TORV_InputActions::Instance();
  return asset ? asset->inputActions.get() : nullptr;
}

}  // namespace

void TORV_RebindSaveLoad::SaveBindings() {
  InputActionAsset* actions = Actions();
  if (!actions) return;
  RegisterPackageTexts();
  // Each save overwrites the same entry with the overrides of the whole set, so saves don't
  // accumulate.
  KeyValueStore::Instance().SetString(Texts::Get(PackageTexts::kRebindsKey),
                                      actions->SaveBindingOverridesAsJson());
}

void TORV_RebindSaveLoad::LoadBindings() {
  InputActionAsset* actions = Actions();
  if (!actions) return;
  RegisterPackageTexts();
  const std::string& key = Texts::Get(PackageTexts::kRebindsKey);
  const std::string stored = KeyValueStore::Instance().GetString(key);
  // Nothing stored leaves the action set untouched.
  if (stored.empty()) return;
  // The action set logs what it could not read and keeps its bindings.
  if (!actions->LoadBindingOverridesFromJson(stored)) KeyValueStore::Instance().DeleteKey(key);
}

}  // namespace vex
