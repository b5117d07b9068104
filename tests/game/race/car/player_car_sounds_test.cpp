/*
 * Checks the sounds of a running player car: the effect level, the impact sound at the rail, the
 * wind pitch and the horn. The fixture gives six sources one shared clip and begins the run, after
 * which the tests change settings or inputs and read the sources and the impact readiness flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/settings_events.hpp"
#include "tests/game/race/car/player_car_fixture.hpp"

namespace vex {
namespace {

class PlayerCarSounds : public testing::PlayerCarTest {
 protected:
  PlayerCar& Start() {
    PlayerCar& player = SpawnCar();
    const auto clip = std::make_shared<AudioClip>("clip", 2.0f);
    for (AudioSource* source : Sources(player)) source->SetClip(clip);
    player.BeginRun(true);
    return player;
  }
  static std::vector<AudioSource*> Sources(PlayerCar& player) {
    return {player.impactSound.Get(),   player.crashSound.Get(), player.scrapeSound.Get(),
            player.overtakeSound.Get(), player.hornSound.Get(),  player.windSound.Get()};
  }
};

TEST_F(PlayerCarSounds, EffectLevelZeroSilencesEverySourceAndALevelBringsThemBack) {
  PlayerCar& player = Start();
  // The level is stored before the event is raised, so a listener that reads it during the raise
  // sees the new value.
  PlayerProgress::Instance().SetSoundEffectLevel(0.0f);
  SettingsEvents::soundEffectsChanged.Raise();
  for (AudioSource* source : Sources(player)) EXPECT_FALSE(source->IsEnabled());
  PlayerProgress::Instance().SetSoundEffectLevel(0.4f);
  SettingsEvents::soundEffectsChanged.Raise();
  for (AudioSource* source : Sources(player)) EXPECT_TRUE(source->IsEnabled());
  EXPECT_FLOAT_EQ(player.Sounds().sfxLevel, 0.4f);
}

TEST_F(PlayerCarSounds, RubbingARailSoundsOnceUntilTheCarSteersFreeAgain) {
  PlayerCar& player = Start();
  player.SetSteering(1.0f);
  Drive(6.0f);  // on the right rail
  ASSERT_TRUE(player.scraping);
  EXPECT_FALSE(player.Sounds().impactReady);
  // Stopping the source by hand means that a playing source after another second on the rail could
  // come only from a second start.
  player.impactSound->Stop();
  Drive(1.0f);
  EXPECT_FALSE(player.impactSound->IsPlaying());
  player.SetSteering(-1.0f);
  runtime.Step();
  EXPECT_TRUE(player.Sounds().impactReady);
}

TEST_F(PlayerCarSounds, NoImpactSoundsDuringTheReviveBlink) {
  PlayerCar& player = Start();
  bool blinking = true;
  // Captures the flag by reference, so clearing it below ends the blink without replacing the
  // callback.
  player.run.reviveBlinkPending = [&] { return blinking; };
  player.SetSteering(1.0f);
  Drive(6.0f);
  EXPECT_FALSE(player.impactSound->IsPlaying());
  EXPECT_TRUE(player.Sounds().impactReady);
  blinking = false;
  // Leaves the rail and returns, so that a fresh contact, now outside the blink, uses up the
  // readiness.
  player.SetSteering(-1.0f);
  runtime.Step();
  player.SetSteering(1.0f);
  Drive(2.0f);
  EXPECT_FALSE(player.Sounds().impactReady);
}

TEST_F(PlayerCarSounds, WindPitchFollowsTheSpeed) {
  struct Case {
    float speed;
    float pitch;
  };
  PlayerCar& player = Start();
  player.HaltRun(false);  // holds the speed as written
  // The pitch is no straight line over the speed: it rises by 0.15 over the first 35 and by 0.18
  // over the next 65.
  for (const Case& c : {Case{0.0f, 1.0f}, Case{35.0f, 1.15f}, Case{100.0f, 1.33f}}) {
    player.speed = c.speed;
    runtime.Step();
    EXPECT_NEAR(player.windSound->Pitch(), c.pitch, 1e-4f) << c.speed;
  }
}

TEST_F(PlayerCarSounds, HornPlaysWhileHeldAndFallsSilentOnRelease) {
  PlayerCar& player = Start();
  player.SetHorn(true);
  // No step runs in between: the horn answers within the call.
  EXPECT_TRUE(player.hornSound->IsPlaying());
  player.SetHorn(false);
  EXPECT_FALSE(player.hornSound->IsPlaying());
  EXPECT_EQ(player.hornSound->Volume(), 0.0f);
}

}  // namespace
}  // namespace vex
