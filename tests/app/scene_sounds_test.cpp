#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/transform.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/race/car/engine_sound_layers.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/driving_scene_test.hpp"
#include "tests/app/menu_scene_test.hpp"

namespace vex {
namespace {

// How sharply the wave bends at sample `i` of a loop, reading on from its end into its start.
float Bend(const std::vector<float>& samples, std::size_t i) {
  const std::size_t n = samples.size();
  return std::fabs(samples[(i + 1) % n] - 2.f * samples[i] + samples[(i + n - 1) % n]);
}

// What keeps a source from being heard as it should, or nothing: it needs a clip of samples in
// -1..1, and a looping one must not click where its end meets its start: the wave bends there
// no more sharply than anywhere inside the clip.
std::string SoundFault(const AudioSource& source) {
  const AudioClip* clip = source.Clip().get();
  if (!clip || clip->Samples().size() < 3) return "no sound";
  const std::vector<float>& samples = clip->Samples();
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  if (*low < -1.f || *high > 1.f) return clip->Name() + " leaves -1..1";
  if (*high - *low < 0.05f) return clip->Name() + " is too quiet to hear";
  if (!source.Loop()) return {};
  float sharpestInside = 0.f;
  for (std::size_t i = 1; i + 1 < samples.size(); ++i)
    sharpestInside = std::max(sharpestInside, Bend(samples, i));
  const float atTheJoin = std::max(Bend(samples, 0), Bend(samples, samples.size() - 1));
  if (atTheJoin > sharpestInside * 1.01f + 1e-6f) return clip->Name() + " clicks where it loops";
  return {};
}

// Every audio source of the open scene, shown or hidden, by the name of its object and of the
// object above it.
void ExpectEverySourceSounds() {
  const std::vector<AudioSource*> sources = FindObjectsOfType<AudioSource>(true);
  ASSERT_FALSE(sources.empty());
  for (const AudioSource* source : sources) {
    const GameObject& object = source->GetGameObject();
    const Transform* parent = object.GetTransform().GetParent();
    const std::string where =
        (parent ? parent->GetGameObject().GetName() + "/" : std::string()) + object.GetName();
    EXPECT_EQ(SoundFault(*source), "") << where;
  }
}

// A real driving scene on a 1920 x 1080 screen, as its run begins.
using DrivingSceneSounds = testing::DrivingSceneTest;

TEST_F(DrivingSceneSounds, EverySourceOfTheRunAndOfItsCarHasASound) {
  ASSERT_NE(run->Car(), nullptr) << "the run's car is spawned with the scene";
  ExpectEverySourceSounds();
  const SoundEffectsPlayer* sounds = SoundEffectsPlayer::Find();
  ASSERT_NE(sounds, nullptr);
  EXPECT_FALSE(sounds->carClipsA.empty());
  EXPECT_FALSE(sounds->carClipsB.empty());
  const auto* car = dynamic_cast<PlayerCar*>(run->Car());
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(car->crashClips.empty());
  EXPECT_FALSE(car->knockAwayClips.empty());
}

TEST_F(DrivingSceneSounds, TheCountdownBeepsItsStepsAndTheEngineIsHeardInTheRun) {
  const SoundEffectsPlayer* sounds = SoundEffectsPlayer::Find();
  ASSERT_NE(sounds, nullptr);
  ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  runtime.RunSeconds(2.f);
  for (const Ref<AudioSource>* step :
       {&sounds->countdownStep1, &sounds->countdownStep2, &sounds->countdownStep3}) {
    ASSERT_TRUE(*step);
    EXPECT_EQ((*step)->PlayCount(), 1u) << (*step)->GetGameObject().GetName();
  }
  const auto* engine = FindObjectOfType<EngineSoundLayers>();
  ASSERT_NE(engine, nullptr);
  for (const EngineSoundLayers::Layer* layer : {&engine->lowLayer, &engine->highLayer}) {
    ASSERT_TRUE(layer->source);
    EXPECT_TRUE(layer->source->IsPlaying());
    EXPECT_GT(layer->source->HeardVolume(), 0.f);
  }
}

class MenuSceneSounds : public testing::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    ClaimTodaysReward();
  }
};

TEST_F(MenuSceneSounds, EverySourceOfTheHomeMenuHasASoundAndItsMusicPlays) {
  OpenMenu();
  ExpectEverySourceSounds();
  const SoundEffectsPlayer* sounds = SoundEffectsPlayer::Find();
  ASSERT_NE(sounds, nullptr);
  ASSERT_TRUE(sounds->music);
  EXPECT_TRUE(sounds->music->IsPlaying());
}

TEST_F(MenuSceneSounds, AButtonTapPlaysTheClick) {
  OpenMenu();
  const SoundEffectsPlayer* sounds = SoundEffectsPlayer::Find();
  ASSERT_NE(sounds, nullptr);
  ASSERT_TRUE(sounds->click);
  const std::uint64_t before = sounds->click->PlayCount();
  ASSERT_TRUE(Tap("SettingsButton"));
  EXPECT_GT(sounds->click->PlayCount(), before);
}

}  // namespace
}  // namespace vex
