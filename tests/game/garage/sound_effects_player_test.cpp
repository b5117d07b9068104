/*
 * Plays real audio sources through the player and checks which of them sound and how loudly.
 * MakePlayer wires the sources, a runtime step starts the player with the stored levels, and the
 * volume setters then change both the sources and the stored progress. Music and effects have
 * separate switches driven by their levels. The last test goes through SoundManager, which passes
 * static calls on to a scene's player.
 */
#include "game/garage/sound_effects_player.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/sound_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class SoundEffectsPlayerTest : public testing::DataTest {
 protected:
  AudioSource* Source(const char* name, float volume = 1.f) {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    // Keeps a source silent until the player starts it; otherwise the IsPlaying checks could pass
    // without any call.
    source->SetPlayOnAwake(false);
    source->SetClip(AudioClip::Tone(name, 440.f, 2.f));
    source->SetVolume(volume);
    return source;
  }
  // A player with every source set; the click plays at half loudness.
  SoundEffectsPlayer& MakePlayer() {
    // The purchase source is left unset on purpose, for the test of missing sources. The step is
    // left to the tests, so that they can store levels before the player starts.
    player = GameObject::Create("sounds")->AddComponent<SoundEffectsPlayer>();
    player->music = Ref<AudioSource>(Source("music"));
    player->secondMusic = Ref<AudioSource>(Source("sting"));
    player->click = Ref<AudioSource>(Source("click"));
    player->clickMultiplier = 0.5f;
    player->count = Ref<AudioSource>(Source("count"));
    player->coinTick = Ref<AudioSource>(Source("coin"));
    player->menu = Ref<AudioSource>(Source("menu"));
    player->loop = Ref<AudioSource>(Source("loop"));
    player->countdownStep2 = Ref<AudioSource>(Source("step2", 0.7f));
    player->homeMenu = Ref<AudioSource>(Source("home", 0.6f));
    return *player;
  }
  Runtime runtime{Runtime::Settings{true, 1.f / 50.f}};
  SoundEffectsPlayer* player = nullptr;
};

TEST_F(SoundEffectsPlayerTest, StartAppliesTheStoredVolumes) {
  PlayerProgress::Instance().SetMusicLevel(0.f);
  PlayerProgress::Instance().SetSoundEffectLevel(0.8f);
  SoundEffectsPlayer& sounds = MakePlayer();
  runtime.Step();
  EXPECT_FALSE(sounds.MusicOn());
  EXPECT_FALSE(sounds.music->IsPlaying());
  EXPECT_TRUE(sounds.EffectsOn());
  // The stored level times the click's multiplier: 0.8 x 0.5. The menu sound has no multiplier set
  // here and plays at 0.8.
  EXPECT_FLOAT_EQ(sounds.click->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(sounds.menu->Volume(), 0.8f);
}

TEST_F(SoundEffectsPlayerTest, ThresholdsSwitchMusicAndEffects) {
  SoundEffectsPlayer& sounds = MakePlayer();
  runtime.Step();
  struct Case {
    float music, effects;
    bool musicOn, effectsOn;
  };
  // Each pair lies just below and at its threshold: music turns on at 0.02, effects at 0.05. The
  // silent row comes first, so the second also shows that music starts again.
  for (const Case& c : {Case{0.01f, 0.04f, false, false}, Case{0.02f, 0.05f, true, true}}) {
    sounds.SetMusicVolume(c.music);
    sounds.SetEffectsVolume(c.effects);
    EXPECT_EQ(sounds.music->IsPlaying(), c.musicOn) << c.music;
    EXPECT_EQ(sounds.EffectsOn(), c.effectsOn) << c.effects;
    EXPECT_EQ(PlayerProgress::Instance().GetSoundEffectsOn(), c.effectsOn);
    // The level is stored as given even when it is too low to switch effects on: 0.04 stays 0.04
    // while the click's volume drops to 0.
    EXPECT_FLOAT_EQ(PlayerProgress::Instance().GetSoundEffectLevel(), c.effects);
    EXPECT_FLOAT_EQ(sounds.click->Volume(), c.effectsOn ? c.effects * 0.5f : 0.f);
  }
}

TEST_F(SoundEffectsPlayerTest, UncontrolledSourcesKeepTheirVolumeButFollowTheSwitch) {
  SoundEffectsPlayer& sounds = MakePlayer();
  runtime.Step();
  sounds.SetEffectsVolume(0.2f);
  sounds.PlayCountdownStep2();
  sounds.PlayHomeMenuSound();
  // These two sources keep the volume they were created with, whatever the effects level, here
  // 0.2. The switch still decides whether they play at all.
  EXPECT_FLOAT_EQ(sounds.countdownStep2->Volume(), 0.7f);
  EXPECT_FLOAT_EQ(sounds.homeMenu->Volume(), 0.6f);
  EXPECT_TRUE(sounds.countdownStep2->IsPlaying());

  // Stopped first, so that the later silence shows the play call was refused and is not mistaken
  // for an earlier sound going on.
  sounds.countdownStep2->Stop();
  sounds.SetEffectsVolume(0.f);
  sounds.PlayCountdownStep2();
  sounds.PlayButtonSound();
  EXPECT_FALSE(sounds.countdownStep2->IsPlaying());
  EXPECT_FALSE(sounds.click->IsPlaying());
}

TEST_F(SoundEffectsPlayerTest, CoinTicksOverlapAndTheCountStopsAfterRealSeconds) {
  SoundEffectsPlayer& sounds = MakePlayer();
  runtime.Step();
  sounds.PlayCoinTick(10.f);
  sounds.PlayCoinTick(10.f);
  // Ticks are one-shots, so a second one adds to the first and does not cut it off.
  EXPECT_EQ(sounds.coinTick->OneShotCount(), 2);

  Time::SetTimeScale(0.00001f);  // paused: the count still stops on time
  sounds.PlayCountSound(1.f);
  // The check at 0.9 s catches a stop that comes too early, the one at 1.1 s a stop tied to scaled
  // time, which has hardly moved by then.
  runtime.RunSeconds(0.9f);
  EXPECT_TRUE(sounds.count->IsPlaying());
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(sounds.count->IsPlaying());
}

TEST_F(SoundEffectsPlayerTest, LoopSoundLevelsAndStops) {
  SoundEffectsPlayer& sounds = MakePlayer();
  runtime.Step();
  sounds.SetEffectsVolume(0.5f);
  sounds.SetLoopSound(true, 0.5f);
  EXPECT_TRUE(sounds.loop->IsPlaying());
  EXPECT_TRUE(sounds.loop->Loop());
  // Loop level times effects level, 0.5 x 0.5. A loop level of 0 stops the source even though it
  // is asked to play.
  EXPECT_FLOAT_EQ(sounds.loop->Volume(), 0.25f);
  sounds.SetLoopSound(true, 0.f);
  EXPECT_FALSE(sounds.loop->IsPlaying());
  sounds.SetEffectsVolume(0.f);
  // With effects off, even a request at full level must not start the loop.
  sounds.SetLoopSound(true, 1.f);
  EXPECT_FALSE(sounds.loop->IsPlaying());
}

TEST_F(SoundEffectsPlayerTest, TheStingNeedsMusicAndAMissingSourceIsSkippedWithOneLine) {
  SoundEffectsPlayer& sounds = MakePlayer();
  runtime.Step();
  sounds.SetMusicVolume(0.f);
  sounds.PlayMusicSting();
  EXPECT_FALSE(sounds.secondMusic->IsPlaying());
  sounds.SetMusicVolume(1.f);
  sounds.PlayMusicSting();
  EXPECT_TRUE(sounds.secondMusic->IsPlaying());

  // Two calls but one warning: a missing source is reported once, not at every attempt.
  sounds.PlayPurchaseSound();  // the scene set no purchase source
  sounds.PlayPurchaseSound();
  EXPECT_EQ(WarningsContaining("purchase"), 1);
}

TEST_F(SoundEffectsPlayerTest, TheSoundManagerForwardsToTheNewestScenesPlayer) {
  SoundEffectsPlayer& sounds = MakePlayer();
  GameObject::Create("old")->AddComponent<SoundManager>();
  auto* manager = GameObject::Create("menu sounds")->AddComponent<SoundManager>();
  manager->soundController = Ref<SoundEffectsPlayer>(&sounds);
  // The manager added last is the current one, even before a frame has run. The older one has no
  // player, so a call sent to it could not reach these sources.
  EXPECT_EQ(SoundManager::Current(), manager);
  runtime.Step();

  SoundManager::PlayButtonSound();
  SoundManager::PlayMenuSound();
  EXPECT_TRUE(sounds.click->IsPlaying());
  EXPECT_TRUE(sounds.menu->IsPlaying());

  sounds.click->Stop();
  // Below the effects threshold, so the click must stay silent when asked for through the manager
  // too.
  sounds.SetEffectsVolume(0.04f);
  SoundManager::PlayButtonSound();
  EXPECT_FALSE(sounds.click->IsPlaying());
}

}  // namespace
}  // namespace vex
