/*
 * Plays the game's sounds and keeps their volumes in step with the stored settings. The setters
 * write each new level to the player's progress, work out the on and off flags and push volumes to
 * the sources; the play methods then only read those flags. Most effects go through PlayEffect,
 * which checks the flag, and Present, which finds the source or reports it missing.
 */
#include "game/garage/sound_effects_player.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/data/progress/player_progress.hpp"

namespace vex {
namespace {

void SetVolumeIfPresent(const Ref<AudioSource>& source, float volume) {
  if (source) source->SetVolume(volume);
}

}  // namespace

void SoundEffectsPlayer::Start() {
  const PlayerProgress& progress = PlayerProgress::Instance();
  // The stored levels go through the same setters as a change in the settings, so the flags and
  // the source volumes are set up together.
  SetMusicVolume(progress.GetMusicLevel());
  SetEffectsVolume(progress.GetSoundEffectLevel());
}

void SoundEffectsPlayer::SetMusicVolume(float volume) {
  PlayerProgress::Instance().SetMusicLevel(volume);
  musicVolume_ = volume;
  SetVolumeIfPresent(music, volume * musicMultiplier);
  SetVolumeIfPresent(secondMusic, volume * musicMultiplier);
  // Comes after the volumes are set, so music that starts here starts at its new loudness. A level
  // of exactly 0.01 still counts as off.
  SetMusicOn(volume > kMusicOnAbove);
}

void SoundEffectsPlayer::SetMusicOn(bool on) {
  if (music) {
    // Started only when silent, so moving the volume slider does not restart the track.
    if (on && !music->IsPlaying()) music->Play();
    if (!on && music->IsPlaying()) {
      music->Stop();
      if (secondMusic) secondMusic->Stop();
    }
  }
  PlayerProgress::Instance().SetMusicOn(on);
  musicOn_ = on;
}

void SoundEffectsPlayer::SetEffectsVolume(float volume) {
  effectsVolume_ = volume;
  // The level is stored as given even when it counts as off: 0.04 is kept as 0.04, but the effects
  // are silent. Exactly 0.05 is on.
  effectsOn_ = volume >= kEffectsOnFrom;
  PlayerProgress& progress = PlayerProgress::Instance();
  progress.SetSoundEffectLevel(volume);
  progress.SetSoundEffectsOn(effectsOn_);

  // Read after effectsOn_ is updated, because WorkingVolume depends on that flag. A level of 0.8
  // with a multiplier of 0.5 sets a source to 0.4; while effects are off each source listed gets
  // 0.
  const float working = WorkingVolume();
  const std::pair<const Ref<AudioSource>*, float> controlled[] = {
      {&click, clickMultiplier},
      {&purchase, purchaseMultiplier},
      {&popup, popupMultiplier},
      {&coinTick, coinTickMultiplier},
      {&count, countMultiplier},
      {&resultA, resultMultiplier},
      {&resultB, resultMultiplier},
      {&menu, 1.f},
      {&resultPanel, resultPanelMultiplier},
      {&buyTween, buyTweenMultiplier},
      {&engineUpgrade, engineUpgradeMultiplier},
      {&brakeUpgrade, brakeUpgradeMultiplier},
      {&loop, loopMultiplier},
      {&countdownStep1, countdownStep1Multiplier},
  };
  for (const auto& [source, multiplier] : controlled)
    SetVolumeIfPresent(*source, working * multiplier);
}

AudioSource* SoundEffectsPlayer::Present(const Ref<AudioSource>& source, const char* name) {
  if (source) return source.Get();
  // The search compares pointers, not text. It works because each sound's name is a literal
  // written at one call site; a name built at run time would be logged again and could dangle in
  // the list.
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.push_back(name);
    Log::Warning("sound effects: the scene has no {} sound; it is skipped", name);
  }
  return nullptr;
}

void SoundEffectsPlayer::PlayEffect(const Ref<AudioSource>& source, const char* name) {
  // Checked before the source is looked up, so a missing sound is not reported while effects are
  // off.
  if (!effectsOn_) return;
  if (AudioSource* present = Present(source, name)) present->Play();
}

void SoundEffectsPlayer::PlayButtonSound() {
  PlayEffect(click, "click");
}
void SoundEffectsPlayer::PlayPopupSound() {
  PlayEffect(popup, "pop-up");
}
void SoundEffectsPlayer::PlayPurchaseSound() {
  PlayEffect(purchase, "purchase");
}
void SoundEffectsPlayer::PlayResultSoundA() {
  PlayEffect(resultA, "first result");
}
void SoundEffectsPlayer::PlayResultSoundB() {
  PlayEffect(resultB, "second result");
}
void SoundEffectsPlayer::PlayMenuSound() {
  PlayEffect(menu, "menu");
}
void SoundEffectsPlayer::PlayEngineUpgradeSound() {
  PlayEffect(engineUpgrade, "engine upgrade");
}
void SoundEffectsPlayer::PlayBrakeUpgradeSound() {
  PlayEffect(brakeUpgrade, "brake upgrade");
}
void SoundEffectsPlayer::PlayBuyTweenSound() {
  PlayEffect(buyTween, "purchase flourish");
}
void SoundEffectsPlayer::PlayResultPanelSound() {
  PlayEffect(resultPanel, "result panel");
}
void SoundEffectsPlayer::PlayCountdownStep1() {
  PlayEffect(countdownStep1, "first countdown");
}
void SoundEffectsPlayer::PlayCountdownStep2() {
  PlayEffect(countdownStep2, "second countdown");
}
void SoundEffectsPlayer::PlayCountdownStep3() {
  PlayEffect(countdownStep3, "third countdown");
}
void SoundEffectsPlayer::PlayHomeMenuSound() {
  PlayEffect(homeMenu, "home menu");
}

void SoundEffectsPlayer::PlayCoinTick(float /*amount*/) {
  if (!effectsOn_) return;
  AudioSource* source = Present(coinTick, "coin tick");
  // A one-shot lets quick ticks overlap, where Play would start the sound over each time.
  if (source) source->PlayOneShot(source->Clip());
}

void SoundEffectsPlayer::PlayCountSound(float seconds) {
  if (!effectsOn_) return;
  AudioSource* source = Present(count, "count");
  if (!source) return;
  source->Play();
  // The callback holds its own reference to the source and tests it again, since the source may be
  // destroyed before the time is up.
  countStop_.Run(*this, seconds, [stopped = count] {
    if (stopped) stopped->Stop();
  });
}

void SoundEffectsPlayer::PlayMusicSting() {
  // Follows the music switch, not the effects switch, and plays on the second music source.
  if (!musicOn_) return;
  if (AudioSource* source = Present(secondMusic, "music sting")) source->Play();
}

void SoundEffectsPlayer::SetLoopSound(bool on, float level) {
  AudioSource* source = Present(loop, "warning loop");
  if (!source) return;
  if (on) {
    // With effects off the loop is not started, and the level is left unapplied too.
    if (!effectsOn_) return;
    if (!source->IsPlaying()) {
      source->SetLoop(true);
      source->Play();
    }
  } else if (source->IsPlaying()) {
    source->Stop();
  }
  // Handled after the start, so one call can start the loop and set its loudness. A negative level
  // leaves the volume alone. With effects at 0.8, a multiplier of 1 and a level of 0.5 the loop
  // plays at 0.4.
  if (level >= 0.f && source->IsPlaying()) {
    if (level == 0.f) {
      source->Stop();
    } else {
      source->SetVolume(WorkingVolume() * loopMultiplier * level);
    }
  }
}

}  // namespace vex
