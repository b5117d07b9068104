/*
 * Keeps two stored mute flags and pushes their state to the button's look and to the screen in
 * charge. A tap changes the flag and calls Refresh, which reads the flag back, redraws the button
 * and notifies the settings or pause screen. Start runs the same Refresh, so the stored state is
 * applied without a tap. Storage, the scene test and the drawing live in the shared base class.
 */
#include "game/menus/sound_toggle_buttons.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {

int SoundToggleButtonBase::Muted(std::string_view key) {
  // A flag that was never stored reads as 0, which means unmuted.
  return KeyValueStore::Instance().GetInt(Texts::Get(key), 0);
}

void SoundToggleButtonBase::SetMuted(std::string_view key, int value) {
  KeyValueStore::Instance().SetInt(Texts::Get(key), value);
}

bool SoundToggleButtonBase::InMenuScene() {
  return Scene::Active().GetName() == Texts::Get(DataTexts::kMenuScene);
}

void SoundToggleButtonBase::ShowState(bool on) {
  if (GameObject* icon = onIcon.Get()) icon->SetActive(on);
  if (GameObject* icon = offIcon.Get()) icon->SetActive(!on);
  if (Image* image = tintedImage.Get()) image->SetColor(on ? onColor : offColor);
}

// One call covers both buttons, as the base class has no handler of its own to bind.
void SoundToggleButtonBase::RegisterHandlers() {
  HandlerRegistry::Register<SoundToggleButton>("SoundToggleButton", "SoundOnClick",
                                               &SoundToggleButton::SoundOnClick);
  HandlerRegistry::Register<MusicToggleButton>("MusicToggleButton", "MusicOnClick",
                                               &MusicToggleButton::MusicOnClick);
}

// The car's sounds read the same flag.
bool SoundToggleButton::IsMuted() {
  return Muted(RaceTexts::kSoundMutedKey) == 1;
}

void SoundToggleButton::Refresh() {
  const bool on = !IsMuted();
  ShowState(on);
  if (InMenuScene()) {
    if (SettingsControl* settings = settingsScreen.Get()) {
      on ? settings->OnSoundFXLevelChanged() : settings->EffectsOff();
    }
  } else if (PauseManager* pause = pauseScreen.Get()) {
    on ? pause->OnSoundFXLevelChanged() : pause->EffectsOff();
  }
}

void SoundToggleButton::SoundOnClick() {
  // Any value but 0 (a stored 2 shows as on) turns the effects on.
  if (Muted(RaceTexts::kSoundMutedKey) != 0) {
    SetMuted(RaceTexts::kSoundMutedKey, 0);
    // Refresh has to come before the click, which would otherwise be requested while the effects
    // are still off.
    Refresh();
    SoundManager::PlayButtonSound();
  } else {
    SetMuted(RaceTexts::kSoundMutedKey, 1);
    Refresh();
  }
}

bool MusicToggleButton::IsMuted() {
  return Muted(MenuTexts::kMusicMutedKey) == 1;
}

void MusicToggleButton::Refresh() {
  const bool on = !IsMuted();
  // The level is written before the screen is notified, so a handler that reads it finds the new
  // value.
  PlayerProgress::Instance().SetMusicLevel(on ? 1.f : 0.f);
  ShowState(on);
  if (InMenuScene()) {
    if (SettingsControl* settings = settingsScreen.Get()) {
      on ? settings->OnMusicLevelChanged() : settings->MusicOff();
    }
  } else if (PauseManager* pause = pauseScreen.Get()) {
    on ? pause->OnMusicLevelChanged() : pause->MusicOff();
  }
}

void MusicToggleButton::MusicOnClick() {
  SoundManager::PlayButtonSound();
  // Only 0 turns into 1. A stored 2, which shows as on, becomes 0 and stays on after the tap.
  SetMuted(MenuTexts::kMusicMutedKey, Muted(MenuTexts::kMusicMutedKey) == 0 ? 1 : 0);
  Refresh();
}

}  // namespace vex
