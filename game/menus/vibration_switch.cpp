#include "game/menus/vibration_switch.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

constexpr int kOff = 1;

const std::string& Key() {
  return Texts::Get(RaceTexts::kVibrationOffKey);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

bool VibrationSwitch::IsOff() {
  return KeyValueStore::Instance().GetInt(Key()) == kOff;
}

void VibrationSwitch::Refresh() {
  const bool off = IsOff();
  SetShown(onImage, !off);
  SetShown(offImage, off);
}

void VibrationSwitch::VibrationOnCLick() {
  SoundManager::PlayButtonSound();
  KeyValueStore::Instance().SetInt(Key(), IsOff() ? 0 : kOff);
  Refresh();
}

void VibrationSwitch::RegisterHandlers() {
  HandlerRegistry::Register<VibrationSwitch>("VibrationSwitch", "VibrationOnCLick",
                                             &VibrationSwitch::VibrationOnCLick);
}

}  // namespace vex
