/*
 * Samples the car's position, rotation and steer angle into a shared recording while a run goes
 * on. StartRecording creates the recording and its first sample, Update adds more as run time
 * passes, and FinishRecording fills the header groups and optionally writes the file. The
 * recording outlives the finish, so it can still be queried until the next start replaces it.
 */
#include "game/race/physics_car/replay_recorder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/time/time.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/physics_car/physics_car_texts.hpp"

namespace vex {
namespace {

constexpr float kFrozenTimeScale = 0.1f;

}  // namespace

void ReplayRecorder::Start() {
  owner_ = Ref<CarPhysics>(GetGameObject().GetComponent<CarPhysics>());
}

// A second call during a recording is ignored, which keeps the samples taken so far.
void ReplayRecorder::StartRecording() {
  if (recording) return;
  recording_ = std::make_shared<ReplayRecording>();
  recording_->carName = ReplayFiles::RecordedCarName();
  recording_->fileName = ReplayFiles::ReplayFileName();
  lastSampleTime = 0.0f;
  AddSample(0.0f);
  recording = true;
}

void ReplayRecorder::Update() {
  if (Time::TimeScale() <= kFrozenTimeScale || !recording) return;
  const float t = ReplayFiles::RunTime();
  // The gap is measured from the last sample actually taken, so samples do not catch up: with an
  // interval of 0.16 s and 0.05 s frames they fall at 0.20, 0.40 and so on.
  if (t - lastSampleTime > ReplayFiles::kSampleInterval) {
    lastSampleTime = t;
    AddSample(t);
  }
}

void ReplayRecorder::AddSample(float time) {
  const CarPhysics* car = owner_.Get();
  // Covers a recording started before Start has stored the owner.
  if (!car) car = GetGameObject().GetComponent<CarPhysics>();
  recording_->samples.emplace_back(GetTransform().GetPosition(), GetTransform().GetRotation(),
                                   car ? car->DisplaySteerAngle() : 0.0f, time);
}

std::shared_ptr<ReplayRecording> ReplayRecorder::FinishRecording(bool save, float number,
                                                                 bool* saved) {
  // Cleared first, so every early return below reports that nothing was written.
  if (saved) *saved = false;
  if (!recording) return nullptr;
  recording = false;
  if (!recording_) return nullptr;
  recording_->group1 = {false, number, -1, Texts::Get(PhysicsCarTexts::kRecordingHeader1)};
  recording_->group2 = {false, ReplayFiles::kSampleInterval, RunTuning::versionCode,
                        Texts::Get(PhysicsCarTexts::kRecordingHeader2)};
  recording_->group3 = {false, -1.0f, -1, Texts::Get(PhysicsCarTexts::kRecordingHeader3)};
  if (save) {
    const bool written = ReplayFiles::SaveRecording(*recording_);
    if (saved) *saved = written;
  }
  return recording_;
}

bool ReplayRecorder::RecordingFileExists() const {
  return recording_ && DataFiles::Exists(ReplayFiles::ReplayPath(recording_->fileName));
}

}  // namespace vex
