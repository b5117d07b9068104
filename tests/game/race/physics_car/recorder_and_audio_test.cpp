/*
 * Tests two components added to a scripted car: the replay recorder, from sampling to the saved
 * file, and the car's sound, from slip reports to volumes. Recordings are started on the recorder
 * but mostly stopped through the car, which returns the recording and tells through a flag whether
 * it was saved. For sound, slip reports are gathered between calls of Step, and Step turns their
 * sums into playing sources and volumes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/application.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/time/time.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/replay_recorder.hpp"
#include "tests/game/race/physics_car/physics_car_fixture.hpp"

namespace vex {
namespace {

class Recorder : public testing::PhysicsCarTest {
 protected:
  // Builds the car, adds the recorder to the same object and runs one step, so that the component
  // has been through a frame before a recording starts.
  ReplayRecorder& Recording() {
    CarPhysics& c = ScriptedCar();
    recorder = c.GetGameObject().AddComponent<ReplayRecorder>();
    runtime.Step();
    return *recorder;
  }
  ReplayRecorder* recorder = nullptr;
};

TEST_F(Recorder, SamplesEverySixteenHundredthsOfRunTimeAndOnlyWhileTimeRuns) {
  ReplayRecorder& r = Recording();
  r.StartRecording();
  runtime.RunSeconds(0.1f);
  EXPECT_EQ(r.CurrentRecording()->samples.size(), 1u);
  EXPECT_EQ(r.CurrentRecording()->samples[0].mTime, 0.0f);
  runtime.RunSeconds(1.0f);
  const auto& samples = r.CurrentRecording()->samples;
  ASSERT_GE(samples.size(), 6u);
  // Starts at 2, so the gap between the first two samples is not held to the interval. The later
  // gaps must be strictly longer than it.
  for (std::size_t i = 2; i < samples.size(); ++i) {
    EXPECT_GT(samples[i].mTime - samples[i - 1].mTime, ReplayFiles::kSampleInterval);
  }
  // The size is copied because samples refers to the live list and would grow with it.
  const std::size_t before = samples.size();
  Time::SetTimeScale(0.1f);
  runtime.RunSeconds(1.0f);
  EXPECT_EQ(r.CurrentRecording()->samples.size(), before);
}

TEST_F(Recorder, FinishingFillsTheHeaderAndSavesOnlyWhenAskedAndAllowed) {
  ReplayRecorder& r = Recording();
  EXPECT_EQ(r.FinishRecording(true, 5.0f), nullptr);  // not recording: nothing is written
  EXPECT_FALSE(r.RecordingFileExists());
  r.StartRecording();
  runtime.RunSeconds(0.5f);
  bool saved = false;
  // The first argument allows an existing file to be replaced; the last one receives whether this
  // call saved.
  const auto recording = car->StopRecording(false, true, &saved);
  ASSERT_NE(recording, nullptr);
  EXPECT_TRUE(saved);
  EXPECT_EQ(recording->group2.number, ReplayFiles::kSampleInterval);
  EXPECT_EQ(recording->group2.integer, 119);
  EXPECT_TRUE(r.RecordingFileExists());
  // A second recording of the same car and road does not replace the file unless told to.
  r.StartRecording();
  // The recording is returned even when its file is not written. It has one sample although no
  // step ran after StartRecording, so the first sample does not wait for a frame.
  EXPECT_EQ(car->StopRecording(false, true, &saved)->samples.size(), 1u);
  EXPECT_FALSE(saved);
  r.StartRecording();
  car->StopRecording(true, true, &saved);
  EXPECT_TRUE(saved);
  // The first recording's name still finds the file after the replacement, since the name belongs
  // to the car and the road.
  const auto lines = DataFiles::ReadAllLines(ReplayFiles::ReplayPath(recording->fileName));
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 14u + 9u);
}

TEST_F(Recorder, ASaveThatCannotBeWrittenIsReportedOnce) {
  ReplayRecorder& r = Recording();
  // A file where the replay folder should be.
  std::ofstream(Application::PersistentDataPath() / "replays") << "x";
  r.StartRecording();
  // Starts as true so that the false below must have been written by the call.
  bool saved = true;
  EXPECT_NE(car->StopRecording(true, true, &saved), nullptr);
  EXPECT_FALSE(saved);
  EXPECT_EQ(WarningsContaining("could not be saved"), 1);
}

class CarAudioTest : public testing::PhysicsCarTest {
 protected:
  // Gives the five sources a child object and a clip apiece before HookUp runs, and turns the
  // sound on last.
  CarAudio& Audio() {
    CarPhysics& c = ScriptedCar();
    GameObject& object = c.GetGameObject();
    audio = object.AddComponent<CarAudio>();
    for (Ref<AudioSource>* source :
         {&audio->rollingMarking, &audio->skidMarking, &audio->skidRoadAndGravel,
          &audio->layerA.source, &audio->layerB.source}) {
      auto* s = GameObject::Create("sound", &object.GetTransform())->AddComponent<AudioSource>();
      s->SetClip(std::make_shared<AudioClip>("clip", 1.0f));
      *source = Ref<AudioSource>(s);
    }
    audio->HookUp();
    audio->SetAudioEnabled(true);
    return *audio;
  }
  CarAudio* audio = nullptr;
};

TEST_F(CarAudioTest, RollingAndSkidVolumesFollowTheSurfaceReports) {
  CarAudio& a = Audio();
  StepAt(100);
  // Four reports of 6.25 add up to the limit, and a skid needs more than that. The scripted wheels
  // hang in the air, so these direct calls are what fills the sums.
  for (int w = 0; w < 4; ++w) a.OnWheelSlip(24, 6.25f, 0.0f);  // exactly 25: no skid
  a.Step(0.02f);
  // The expected volume at 100 km/h is 0.25 + 0.25 + 0.4 = 0.9.
  EXPECT_NEAR(a.rollingMarking->Volume(), 0.25f + 0.25f + 100.0f / 250.0f, 0.01f);
  EXPECT_TRUE(a.rollingMarking->IsPlaying());
  EXPECT_FALSE(a.skidMarking->IsPlaying());
  // Both road and gravel skid: the gravel sum sets the volume.
  a.OnWheelSlip(23, 30.0f, 0.0f);
  a.OnWheelSlip(25, 34.0f, 0.0f);
  a.OnWheelSlip(-1, 100.0f, 0.0f);  // a wheel in the air counts nowhere
  a.Step(0.02f);
  // The marking reports went into the step before and are not counted again, so the rolling sound
  // ends.
  EXPECT_FALSE(a.rollingMarking->IsPlaying());
  // Gravel is 34 - 25 = 9 above the limit, which gives 9 / 45 = 0.2. The road's 30 would have
  // given 5 / 45, about 0.11.
  EXPECT_NEAR(a.skidRoadAndGravel->Volume(), 9.0f / 45.0f, 1e-4f);
  EXPECT_TRUE(a.layerA.source->IsPlaying());  // no third engine layer is needed
  a.SetAudioEnabled(false);
  EXPECT_FALSE(a.layerA.source->IsPlaying());
}

TEST_F(CarAudioTest, WhatASilentCarsWheelsReportedIsNotHeardOnceTheSoundIsOn) {
  CarAudio& a = Audio();
  a.SetAudioEnabled(false);
  StepAt(100);
  // Reports 50 × 4 × 10 = 2000 of road slip while silent. If that sum were kept, it would be far
  // beyond the skid limit of 25 as soon as the sound is on.
  for (int step = 0; step < 50; ++step) {
    for (int w = 0; w < 4; ++w) a.OnWheelSlip(23, 10.0f, 0.0f);
    a.Step(0.02f);
  }
  a.SetAudioEnabled(true);
  for (int w = 0; w < 4; ++w) a.OnWheelSlip(24, 6.25f, 0.0f);
  a.Step(0.02f);
  EXPECT_NEAR(a.rollingMarking->Volume(), 0.25f + 0.25f + 100.0f / 250.0f, 0.01f);
  EXPECT_FALSE(a.skidRoadAndGravel->IsPlaying()) << "the silent steps' road slip is gone";
}

TEST_F(CarAudioTest, TheSoundEffectLevelTakesEffectAtOnce) {
  CarAudio& a = Audio();
  PlayerProgress::Instance().SetSoundEffectLevel(0.5f);
  // The factor must follow the event itself, as no step runs before the check.
  SettingsEvents::soundEffectsChanged.Raise();
  EXPECT_FLOAT_EQ(a.MasterFactor(), 0.5f);
}

}  // namespace
}  // namespace vex
