/*
 * Drives the three engine sound layers of a car through engine speed and throttle and checks their
 * pitch, volume and playing state. One builder is registered for a menu scene and a driving scene,
 * so the scene index is what decides between silence and sound. A test opens a scene first, which
 * also finds the new car's components, and then uses RunAt to hold an engine state for a number of
 * frames.
 */
#include "game/race/car/engine_sound_layers.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/settings_events.hpp"
#include "tests/game/race/car/car_fixture.hpp"

namespace vex {
namespace {

// A car with its engine and the three layers, in a driving scene (index 2) or a menu (index 1).
class EngineSoundLayersTest : public testing::CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    const auto build = [](Scene&) {
      GameObject* car = GameObject::Create("car");
      car->AddComponent<PlayerDrivetrain>();
      auto* sound = car->AddComponent<EngineSoundLayers>();
      for (auto* layer : {&sound->throttleLayer, &sound->highLayer, &sound->lowLayer}) {
        auto* source = car->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>("engine", 1.f));
        source->SetLoop(true);
        // With play on awake off, a source that is heard was started by the sound component and
        // not by its own settings.
        source->SetPlayOnAwake(false);
        layer->source = source;
      }
      // Jitter would move the pitch from frame to frame and break the comparisons to within 0.001.
      sound->jitterAmplitude = 0;
    };
    SceneManager::Register(1, "Menu", build);
    SceneManager::Register(2, "Road", build);
  }
  void Open(int index) {
    SceneManager::LoadSceneNow(index);
    // Each load builds a new car, so the pointers of an earlier Open must be replaced, and the
    // speed range has to be set again on the new engine.
    sound = FindObjectOfType<EngineSoundLayers>();
    engine = FindObjectOfType<PlayerDrivetrain>();
    engine->idleRpm = 1000;
    engine->maxRpm = 7000;
  }
  void RunAt(float rpm, float throttle, int frames) {
    engine->rpm = rpm;
    engine->soundThrottle = throttle;
    for (int i = 0; i < frames; ++i) runtime.Step();
  }

  EngineSoundLayers* sound = nullptr;
  PlayerDrivetrain* engine = nullptr;
};

TEST_F(EngineSoundLayersTest, PitchFollowsTheEngineSpeedAndTheThrottleLayerTheThrottle) {
  Open(2);
  // 60 frames of 1/60 s give the smoothed pitch a full second to settle at its end value.
  RunAt(1000, 1, 60);
  AudioSource* high = sound->highLayer.source.Get();
  EXPECT_NEAR(high->Pitch(), sound->highLayer.idlePitch, 1e-3f);
  EXPECT_TRUE(high->IsPlaying());
  RunAt(7000, 1, 60);
  EXPECT_NEAR(high->Pitch(), sound->highLayer.maxPitch, 1e-3f);
  const float throttleVolume = sound->throttleLayer.source->Volume();
  EXPECT_GT(throttleVolume, 0);
  RunAt(7000, 0, 12);  // 0.2 s: the layer is on its way out, not cut
  EXPECT_LT(sound->throttleLayer.source->Volume(), throttleVolume);
  EXPECT_GT(sound->throttleLayer.source->Volume(), 0);
  RunAt(7000, 0, 120);
  EXPECT_NEAR(sound->throttleLayer.source->Volume(), 0, 1e-3f);
  EXPECT_GT(high->Volume(), 0) << "the other layers keep playing";
}

TEST_F(EngineSoundLayersTest, AnEngineWithoutASpeedRangePlaysAtIdle) {
  Open(2);
  // With idle and maximum both at 1000 the range is zero wide, and a share of it would be 0 / 0.
  // The pitch has to stay at the idle value instead.
  engine->maxRpm = engine->idleRpm;
  RunAt(1000, 1, 10);
  EXPECT_TRUE(std::isfinite(sound->highLayer.source->Pitch()));
  EXPECT_NEAR(sound->highLayer.source->Pitch(), sound->highLayer.idlePitch, 1e-3f);
}

TEST_F(EngineSoundLayersTest, SilentInMenusAndWhileEffectsAreOff) {
  Open(1);
  RunAt(4000, 1, 5);
  EXPECT_FALSE(sound->IsEnabled());
  EXPECT_FALSE(sound->highLayer.source->IsPlaying());

  Open(2);
  RunAt(4000, 1, 5);
  ASSERT_TRUE(sound->highLayer.source->IsPlaying());
  // The level is written before the event is raised, so a listener that reads it then finds the
  // new value.
  PlayerProgress::Instance().SetSoundEffectLevel(0);
  SettingsEvents::soundEffectsChanged.Raise();
  RunAt(4000, 1, 5);
  EXPECT_FALSE(sound->highLayer.source->IsPlaying()) << "switched off during the run";
  PlayerProgress::Instance().SetSoundEffectLevel(1);
  SettingsEvents::soundEffectsChanged.Raise();
  RunAt(4000, 1, 5);
  EXPECT_TRUE(sound->highLayer.source->IsPlaying());
}

TEST_F(EngineSoundLayersTest, SilencedForTheResultsItStaysQuiet) {
  Open(2);
  RunAt(4000, 1, 5);
  sound->Silence();
  // Full throttle at 4000 rpm made the layers play before, so five more such frames would bring
  // them back if the silence did not last.
  RunAt(4000, 1, 5);
  for (const auto* layer : {&sound->throttleLayer, &sound->highLayer, &sound->lowLayer}) {
    EXPECT_FALSE(layer->source->IsPlaying());
    EXPECT_EQ(layer->source->Volume(), 0.f);
  }
}

}  // namespace
}  // namespace vex
