#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/garage/sound_effects.hpp"
#include "game/race/common/delayed_action.hpp"
#include "game/race/results/end_screen_sounds.hpp"
#include "game/race/run/begin_countdown.hpp"

namespace vex {

class AudioClip;

// The game's music and sound effects, one audio source per sound, in the menu and driving
// scenes. It applies the stored music and effects volumes when it starts and stores the new ones
// whenever the settings change them. A source the scene does not set is skipped, with one log
// line the first time it is asked to play. The menu connector sets its volumes as the menu's
// sound, and the driving screen hands it to the results screen for the cues of a run's end.
class SoundEffectsPlayer : public SceneSingleton<SoundEffectsPlayer>,
                           public SoundEffects,
                           public IMenuSound,
                           public EndScreenSounds,
                           public CountdownSounds {
 public:
  // Below these the music and the effects count as switched off.
  static constexpr float kMusicOnAbove = 0.01f;
  static constexpr float kEffectsOnFrom = 0.05f;

  // Set by the scene builder. Each source's volume is the working volume times its multiplier;
  // the sources noted otherwise keep the volume the scene gave them.
  Ref<AudioSource> music;
  Ref<AudioSource> secondMusic;
  float musicMultiplier = 1.f;
  Ref<AudioSource> click;
  float clickMultiplier = 1.f;
  Ref<AudioSource> purchase;
  float purchaseMultiplier = 1.f;
  Ref<AudioSource> popup;
  float popupMultiplier = 1.f;
  Ref<AudioSource> coinTick;
  float coinTickMultiplier = 1.f;
  Ref<AudioSource> count;
  float countMultiplier = 1.f;
  Ref<AudioSource> resultA;
  Ref<AudioSource> resultB;
  float resultMultiplier = 1.f;  // shared by both result sounds
  Ref<AudioSource> menu;         // gets the working volume itself
  Ref<AudioSource> resultPanel;
  float resultPanelMultiplier = 1.f;
  Ref<AudioSource> buyTween;
  float buyTweenMultiplier = 1.f;
  Ref<AudioSource> engineUpgrade;
  float engineUpgradeMultiplier = 1.f;
  Ref<AudioSource> brakeUpgrade;
  float brakeUpgradeMultiplier = 1.f;
  Ref<AudioSource> loop;
  float loopMultiplier = 1.f;
  Ref<AudioSource> countdownStep1;
  float countdownStep1Multiplier = 1.f;
  Ref<AudioSource> countdownStep2;  // keeps its own volume
  Ref<AudioSource> countdownStep3;  // keeps its own volume
  Ref<AudioSource> homeMenu;        // keeps its own volume
  // The clips the player's car picks from at random.
  std::vector<std::shared_ptr<AudioClip>> carClipsA;
  std::vector<std::shared_ptr<AudioClip>> carClipsB;

  void SetMusicVolume(float volume);
  void SetMusicOn(bool on);
  void SetEffectsVolume(float volume);
  void SetMusicLevel(float level) override { SetMusicVolume(level); }
  void SetEffectsLevel(float level) override { SetEffectsVolume(level); }

  float MusicVolume() const { return musicVolume_; }
  bool MusicOn() const { return musicOn_; }
  float EffectsVolume() const { return effectsVolume_; }
  bool EffectsOn() const { return effectsOn_; }

  void PlayButtonSound() override;
  void PlayPopupSound() override;
  void PlayPurchaseSound() override;
  void PlayCoinTick(float amount) override;
  void PlayCountSound(float seconds) override;
  void PlayResultSoundA() override;
  void PlayResultSoundB() override;
  void PlayMenuSound() override;
  void PlayMusicSting() override;
  void SetLoopSound(bool on, float level) override;

  void PlayEngineUpgradeSound();
  void PlayBrakeUpgradeSound();
  void PlayBuyTweenSound();
  void PlayResultPanelSound();
  void PlayCountdownStep1() override;
  void PlayCountdownStep2() override;
  void PlayCountdownStep3() override;
  void PlayHomeMenuSound();

  // The end of a run: a bonus and the win on the two result sources, the results panel on its
  // own, and the confetti with the purchase flourish.
  void PlayBonus() override { PlayResultSoundA(); }
  void PlayWin() override { PlayResultSoundB(); }
  void PlayResults() override { PlayResultPanelSound(); }
  void PlayCelebration() override { PlayBuyTweenSound(); }

  AudioSource* LoopSource() const { return loop.Get(); }

 protected:
  void Start() override;

 private:
  // The working effects volume: 0 while effects are off.
  float WorkingVolume() const { return effectsOn_ ? effectsVolume_ : 0.f; }
  // Plays `source` from the start while effects are on; a missing source is logged once.
  void PlayEffect(const Ref<AudioSource>& source, const char* name);
  AudioSource* Present(const Ref<AudioSource>& source, const char* name);

  float musicVolume_ = 1.f;
  bool musicOn_ = true;
  float effectsVolume_ = 1.f;
  bool effectsOn_ = true;
  DelayedAction countStop_;
  std::vector<const char*> reportedMissing_;
};

}  // namespace vex
