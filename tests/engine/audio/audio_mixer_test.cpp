#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

constexpr int kRate = 22050;  // the clips' rate too, so pitch 1 reads one sample per frame

AudioSource* Source(const char* name, std::vector<float> samples, bool loop) {
  GameObject* object = GameObject::Create(name);
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(AudioClip::FromSamples(name, std::move(samples), kRate));
  source->SetLoop(loop);
  object->SetActive(true);
  source->Play();
  return source;
}

// 0, 0.004, 0.008, ... over `count` samples.
std::vector<float> Ramp(int count) {
  std::vector<float> ramp(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) ramp[static_cast<std::size_t>(i)] = 0.004f * i;
  return ramp;
}

// A humming engine (a short clip that loops) at half volume, and a ramp played once at double
// pitch: the mix is their sum, frame by frame, on both sides.
TEST(AudioMixer, MixesVolumePitchAndLoopOfTwoSources) {
  Runtime runtime;
  AudioSource* hum = Source("hum", std::vector<float>(10, 0.5f), true);
  hum->SetVolume(0.5f);
  AudioSource* sweep = Source("sweep", Ramp(100), false);
  sweep->SetPitch(2.f);
  AudioMixer mixer(kRate);
  std::vector<float> out(2 * 80);
  mixer.Mix(out);
  for (int frame = 0; frame < 80; ++frame) {
    const float expected = 0.25f + (frame < 50 ? 0.008f * frame : 0.f);
    ASSERT_NEAR(out[2 * frame], expected, 1e-5f) << "frame " << frame;
    ASSERT_NEAR(out[2 * frame + 1], expected, 1e-5f) << "frame " << frame;
  }

  // The next stretch goes on from there: the sweep played out, even though its source's own
  // clock (moved once per game frame) has not reached the end yet; the hum keeps looping.
  mixer.Mix(out);
  for (int frame = 0; frame < 80; ++frame) ASSERT_NEAR(out[2 * frame], 0.25f, 1e-5f);
  EXPECT_TRUE(sweep->IsPlaying());

  // Playing again starts from the top; a pitch of 0.5 reads between samples.
  sweep->SetPitch(0.5f);
  sweep->Play();
  mixer.Mix(out);
  EXPECT_NEAR(out[2 * 0], 0.25f, 1e-5f);
  EXPECT_NEAR(out[2 * 1], 0.25f + 0.002f, 1e-5f);
  EXPECT_NEAR(out[2 * 3], 0.25f + 0.006f, 1e-5f);
}

TEST(AudioMixer, MuteGlobalPauseMixerGroupsAndPanning) {
  Runtime runtime;
  AudioListener* ears = GameObject::Create("camera")->AddComponent<AudioListener>();
  AudioSource* horn = Source("horn", std::vector<float>(64, 0.4f), true);
  AudioMixer mixer(kRate);
  std::vector<float> out(2 * 8);
  const auto left = [&] {
    mixer.Mix(out);
    return out[0];
  };
  const auto right = [&] { return out[1]; };

  EXPECT_NEAR(left(), 0.4f, 1e-5f);
  horn->SetMute(true);
  EXPECT_EQ(left(), 0.f);
  horn->SetMute(false);
  AudioListener::SetPaused(true);
  EXPECT_EQ(left(), 0.f);
  horn->SetIgnoreListenerPause(true);  // the pause menu's own sounds go on
  EXPECT_NEAR(left(), 0.4f, 1e-5f);
  AudioListener::SetPaused(false);

  auto effects = std::make_shared<AudioMixerGroup>("Effects");
  effects->SetVolume(0.5f);
  horn->SetOutputMixerGroup(effects);
  EXPECT_NEAR(left(), 0.2f, 1e-5f);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(left(), 0.1f, 1e-5f);
  AudioListener::SetVolume(1.f);
  horn->SetOutputMixerGroup(nullptr);

  // A positional horn to the listener's right: louder on the right, and quieter with distance.
  horn->SetSpatialBlend(1.f);
  horn->SetRolloffMode(AudioRolloffMode::Linear);
  horn->SetMinDistance(1.f);
  horn->SetMaxDistance(21.f);
  horn->GetTransform().SetPosition(ears->GetTransform().Right() * 11.f);
  const float l = left();
  const float r = right();
  EXPECT_NEAR(l, 0.f, 1e-5f);
  EXPECT_NEAR(r, 0.4f * 0.5f * 1.41421356f, 1e-4f) << "half way to silence, all on the right";
}

}  // namespace
}  // namespace vex
