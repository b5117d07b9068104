/*
 * Routes static play requests to the sound player of the current manager. Awake makes the newest
 * manager current and Start opens it for use; a missing manager or player turns a request into a
 * no-op.
 */
#include "game/menus/sound_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "game/garage/sound_effects_player.hpp"

namespace vex {
namespace {

Ref<SoundManager>& CurrentRef() {
  static Ref<SoundManager> current;
  return current;
}

// Registered during static initialisation, so a state reset also forgets the current manager.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { CurrentRef() = nullptr; });
  return true;
}();

}  // namespace

SoundManager* SoundManager::Current() {
  return CurrentRef().Get();
}

void SoundManager::Awake() {
  CurrentRef() = Ref<SoundManager>(this);
}

void SoundManager::Start() {
  started_ = true;
  if (!soundController)
    Log::Warning("sound manager: the scene has no sound player; menus are silent");
}

SoundEffects* SoundManager::Sounds() const {
  // Requests that arrive between Awake and Start are dropped here.
  if (!started_ || !soundController) return nullptr;
  return soundController.Get();
}

void SoundManager::PlayButtonSound() {
  if (SoundManager* current = Current()) {
    if (SoundEffects* sounds = current->Sounds()) sounds->PlayButtonSound();
  }
}

void SoundManager::PlayMenuSound() {
  if (SoundManager* current = Current()) {
    if (SoundEffects* sounds = current->Sounds()) sounds->PlayMenuSound();
  }
}

}  // namespace vex
