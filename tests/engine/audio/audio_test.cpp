/*
 * Checks the playback state of audio sources without listening to any output: the position in the
 * clip, the volume heard, one-shots, delays, distance and the settings of the listener. Tests set
 * up a source in a scene with a simulated clock, play it, run frames of 1/8 s and read its
 * position and factors back. The listener's volume and pause are static and affect all sources
 * that do not opt out, and the last tests cover generated clips, filters and mixer groups.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_filter.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// Frames of 1/8 s; a listener on the camera at the origin.
struct AudioScene {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f}};
  AudioListener* listener = GameObject::Create("camera")->AddComponent<AudioListener>();

  // The object is inactive during setup, so the source first wakes with its clip and loop flag
  // set. Play on awake is off, so a test decides when sound starts. A null clip is accepted.
  static AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip, bool loop = false) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    object->SetActive(true);
    return source;
  }
};

TEST(AudioSource, AOneShotOverlapsALoopingSource) {
  AudioScene scene;
  AudioSource* engine = AudioScene::Source("engine", AudioClip::Tone("idle", 110.f, 0.5f), true);
  engine->SetPitch(1.5f);
  engine->Play();
  engine->PlayOneShot(AudioClip::Noise("tick", 0.25f, 7));
  // The same clip again must add a second one-shot and not restart the first.
  engine->PlayOneShot(AudioClip::Noise("tick", 0.25f, 7));
  EXPECT_EQ(engine->OneShotCount(), 2) << "two ticks at once";
  scene.runtime.Step();
  EXPECT_FLOAT_EQ(engine->Time(), 0.1875f) << "1/8 s at pitch 1.5";
  // At pitch 1.5 a 0.25 s tick lasts about 0.167 s, so it survives the first frame and ends in the
  // second.
  scene.runtime.Step();
  EXPECT_EQ(engine->OneShotCount(), 0) << "the ticks ended (sped up by the pitch too)";
  // Four frames of 0.1875 s make 0.75 s, which wraps round the 0.5 s loop to 0.25.
  scene.runtime.RunFrames(2);
  EXPECT_TRUE(engine->IsPlaying());
  EXPECT_FLOAT_EQ(engine->Time(), 0.25f) << "0.75 s of a 0.5 s loop";
}

TEST(AudioSource, AClipThatDoesNotLoopStopsAtItsEnd) {
  AudioScene scene;
  AudioSource* start =
      AudioScene::Source("start", std::make_shared<AudioClip>("engine start", 0.5f));
  start->Play();
  scene.runtime.RunFrames(2);
  EXPECT_TRUE(start->IsPlaying());
  EXPECT_GT(start->Time(), 0.2f) << "the start sound has played for more than 0.2 s";
  // The fourth frame reaches the 0.5 s length exactly, and that already counts as the end: the
  // source stops and its position returns to 0.
  scene.runtime.RunFrames(2);
  EXPECT_FALSE(start->IsPlaying());
  EXPECT_FLOAT_EQ(start->Time(), 0.f);
  EXPECT_FLOAT_EQ(start->HeardVolume(), 0.f);

  AudioSource* silent = AudioScene::Source("silent", nullptr);
  silent->Play();
  EXPECT_FALSE(silent->IsPlaying()) << "nothing to play";
}

TEST(AudioSource, DelayedPlayStartsOnTheRealClock) {
  AudioScene scene;
  AudioSource* scrape = AudioScene::Source("scrape", std::make_shared<AudioClip>("scrape", 2.f));
  Time::SetTimeScale(0.00001f);  // the run is frozen; sounds still follow real time
  scrape->PlayDelayed(0.2f);
  EXPECT_TRUE(scrape->IsScheduled());
  scene.runtime.Step();
  EXPECT_FALSE(scrape->IsPlaying());
  // The second frame ends at 0.25 s, 0.05 s after the due time. That remainder is played, so a
  // delayed sound does not slip to the frame boundary.
  scene.runtime.Step();
  EXPECT_TRUE(scrape->IsPlaying());
  EXPECT_NEAR(scrape->Time(), 0.05f, 1e-5f) << "started 0.05 s into the frame";
  scrape->Stop();
  EXPECT_FALSE(scrape->IsScheduled());
}

TEST(AudioSource, ACopiedSourceTakesTheSettingsButNotThePlayback) {
  AudioScene scene;
  AudioSource* horn = AudioScene::Source("horn", std::make_shared<AudioClip>("horn", 10.f), true);
  // With this on, a copy could start by itself on waking, and the check for no playback would say
  // nothing about what was copied.
  horn->SetPlayOnAwake(false);
  horn->SetVolume(0.3f);
  horn->Play();
  // Moves the original on to 0.125 s, so that the copy's position of 0 proves that it was not
  // taken over.
  scene.runtime.Step();
  GameObject* copy = Instantiate(horn->GetGameObject());
  const auto* copied = copy->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
  EXPECT_TRUE(copied->Loop());
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_FLOAT_EQ(copied->Time(), 0.f);
}

TEST(AudioSource, PlayOnAwakeAndDisabling) {
  AudioScene scene;
  GameObject* object = GameObject::Create("music");
  object->SetActive(false);
  auto* music = object->AddComponent<AudioSource>();
  music->SetClip(std::make_shared<AudioClip>("theme", 60.f));
  // Play on awake is left at its default here, so activating the object is what starts the music.
  object->SetActive(true);
  EXPECT_TRUE(music->IsPlaying()) << "plays on awake by default";
  music->SetEnabled(false);
  EXPECT_FALSE(music->IsPlaying());
  // Must be ignored, and not remembered as playing, while the component is disabled.
  music->Play();
  EXPECT_FALSE(music->IsPlaying()) << "a disabled source cannot play";
}

TEST(AudioListenerTest, MasterVolumePauseAndMute) {
  AudioScene scene;
  AudioSource* horn = AudioScene::Source("horn", std::make_shared<AudioClip>("horn", 10.f), true);
  AudioSource* menu = AudioScene::Source("menu", std::make_shared<AudioClip>("click", 10.f), true);
  horn->SetVolume(0.8f);
  menu->SetIgnoreListenerPause(true);
  menu->SetIgnoreListenerVolume(true);
  horn->Play();
  menu->Play();
  AudioListener::SetVolume(0.5f);
  // The source's 0.8 times the master 0.5; the menu source opts out of the master volume and keeps
  // its full 1.
  EXPECT_FLOAT_EQ(horn->HeardVolume(), 0.4f);
  EXPECT_FLOAT_EQ(menu->HeardVolume(), 1.f);

  AudioListener::SetPaused(true);
  // The pause was set before any frame ran, so the horn has never advanced, while the menu source
  // moves on by one frame.
  scene.runtime.Step();
  EXPECT_FLOAT_EQ(horn->HeardVolume(), 0.f);
  EXPECT_FLOAT_EQ(horn->Time(), 0.f) << "held still by the pause";
  EXPECT_FLOAT_EQ(menu->Time(), 0.125f) << "ignores the pause";
  // Lifted first, so that the silence checked next can come from the mute alone.
  AudioListener::SetPaused(false);
  horn->SetMute(true);
  EXPECT_FLOAT_EQ(horn->HeardVolume(), 0.f);
  AudioListener::SetVolume(7.f);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.f);
}

TEST(AudioSource, PositionalSourcesFadeWithDistance) {
  AudioScene scene;
  AudioSource* horn = AudioScene::Source("horn", std::make_shared<AudioClip>("horn", 10.f), true);
  horn->Play();
  horn->SetMinDistance(5.f);
  horn->SetMaxDistance(100.f);
  horn->GetTransform().SetPosition({0, 0, 20});
  // The horn is 20 units away, but with no spatial blend the distance does not count.
  EXPECT_FLOAT_EQ(horn->DistanceFactor(), 1.f) << "flat until blended in";
  horn->SetSpatialBlend(1.f);
  struct Case {
    float distance;
    AudioRolloffMode mode;
    float factor;
  };
  // Logarithmic is the minimum over the distance: 5 / 20 = 0.25. Closer than 5 it stays at 1, and
  // beyond 100 it stays at 5 / 100 = 0.05, so it never reaches silence. Linear falls from 1 at 5
  // to 0 at 100: (100 - 52.5) / 95 = 0.5.
  for (const Case& c :
       {Case{20.f, AudioRolloffMode::Logarithmic, 0.25f},
        Case{2.f, AudioRolloffMode::Logarithmic, 1.f},
        Case{400.f, AudioRolloffMode::Logarithmic, 0.05f},
        Case{52.5f, AudioRolloffMode::Linear, 0.5f}, Case{400.f, AudioRolloffMode::Linear, 0.f}}) {
    horn->GetTransform().SetPosition({0, 0, c.distance});
    horn->SetRolloffMode(c.mode);
    EXPECT_NEAR(horn->DistanceFactor(), c.factor, 1e-5f) << c.distance;
  }
  // The last case left the positional factor at 0, so an even blend with the flat 1 gives 0.5.
  horn->SetSpatialBlend(0.5f);
  EXPECT_NEAR(horn->DistanceFactor(), 0.5f, 1e-5f) << "half flat, half positional";
}

TEST(AudioClipTest, SynthesisedTonesAndNoise) {
  auto tone = AudioClip::Tone("beep", 1000.f, 0.5f, 0.25f, 8000);
  EXPECT_EQ(tone->Name(), "beep");
  EXPECT_FLOAT_EQ(tone->Length(), 0.5f);
  // 0.5 s at 8000 samples a second. The assertion also guards the index below.
  ASSERT_EQ(tone->Samples().size(), 4000u);
  // A 1000 Hz tone has 8 samples to a period at this rate, so sample 2 is a quarter period in and
  // equals the amplitude, 0.25.
  EXPECT_NEAR(tone->Samples()[2], 0.25f, 1e-5f) << "a quarter period in: the crest";
  auto a = AudioClip::Noise("hiss", 0.1f, 42);
  auto b = AudioClip::Noise("hiss", 0.1f, 42);
  EXPECT_EQ(a->Samples(), b->Samples()) << "the same seed, the same noise";
  // A negative length gives an empty clip, not a failure.
  EXPECT_TRUE(AudioClip::Tone("none", 440.f, -1.f)->Samples().empty());

  AudioScene scene;
  std::vector<std::shared_ptr<AudioClip>> crashes{AudioClip::Noise("crash 1", 0.1f, 1),
                                                  AudioClip::Noise("crash 2", 0.1f, 2)};
  AudioSource* source = AudioScene::Source("crash", nullptr);
  // 3 is beyond the two clips in the list, and must still select a valid one.
  source->SetClipFrom(crashes, 3);
  EXPECT_EQ(source->Clip()->Name(), "crash 2");
  source->SetClipFrom({}, 0);
  EXPECT_EQ(source->Clip()->Name(), "crash 2") << "an empty list changes nothing";
}

TEST(AudioFilter, CutoffsAndRouting) {
  AudioScene scene;
  GameObject* car = GameObject::Create("car");
  auto* high = car->AddComponent<AudioHighPassFilter>();
  high->SetCutoffFrequency(2500.f);
  high->SetResonanceQ(3.f);
  auto* low = car->AddComponent<AudioLowPassFilter>();
  // Below the permitted range on purpose, to be raised to 10.
  low->SetCutoffFrequency(-5.f);
  EXPECT_FLOAT_EQ(high->CutoffFrequency(), 2500.f);
  EXPECT_FLOAT_EQ(high->ResonanceQ(), 3.f);
  EXPECT_FLOAT_EQ(low->CutoffFrequency(), 10.f) << "held at the lowest cutoff";
  auto* source = car->AddComponent<AudioSource>();
  auto effects = std::make_shared<AudioMixerGroup>("Effects");
  // The group is held by shared pointer, so several sources can be routed through the same one.
  source->SetOutputMixerGroup(effects);
  EXPECT_EQ(source->OutputMixerGroup()->Name(), "Effects");
  // Too large on purpose: priorities are capped at 256.
  source->SetPriority(900);
  EXPECT_EQ(source->Priority(), 256);
}

}  // namespace
}  // namespace vex
