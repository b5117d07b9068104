/*
 * Reads and flips one stored integer flag that tells whether vibration is off, and shows one of
 * two indicators to match. No copy of the flag is kept: each refresh and each press reads the
 * store again, so a change made elsewhere shows at the next Refresh.
 */
#include "game/menus/vibration_switch.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/menus/sound_manager.hpp"

namespace vex {
namespace {

int StoredFlag() {
  return KeyValueStore::Instance().GetInt(Texts::Get(VibrationSetting::kOffKey), 0);
}

}  // namespace

bool VibrationSetting::IsOff() {
  // Just 1 counts as off; a key never stored reads as 0, so vibration starts on.
  return StoredFlag() == 1;
}

void VibrationSwitch::Start() {
  Refresh();
}

void VibrationSwitch::Refresh() {
  const bool off = VibrationSetting::IsOff();
  if (GameObject* on = onIndicator.Get()) on->SetActive(!off);
  if (GameObject* shown = offIndicator.Get()) shown->SetActive(off);
}

void VibrationSwitch::VibrationOnCLick() {
  SoundManager::PlayButtonSound();
  // A stored 0 becomes 1 (off); anything else, a value that is no flag at all included, becomes
  // 0 (on).
  KeyValueStore::Instance().SetInt(Texts::Get(VibrationSetting::kOffKey),
                                   StoredFlag() == 0 ? 1 : 0);
  Refresh();
}

void VibrationSwitch::RegisterHandlers() {
  HandlerRegistry::Register<VibrationSwitch>("VibrationSwitch", "VibrationOnCLick",
                                             &VibrationSwitch::VibrationOnCLick);
}

}  // namespace vex
