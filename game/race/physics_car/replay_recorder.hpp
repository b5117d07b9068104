#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "game/data/replay/replay_recording.hpp"

namespace vex {

class CarPhysics;

// Records a physical car's drive: while recording it appends a pose every 0.16 s of run time
// (on frame boundaries), and on finishing fills the header and can save the replay file.
class ReplayRecorder : public Behaviour {
 public:
  void StartRecording();
  // None when not recording. `number` goes to the header (the car passes its whole metres
  // driven). `saved`, when given, tells whether the file was written.
  std::shared_ptr<ReplayRecording> FinishRecording(bool save, float number, bool* saved = nullptr);
  bool RecordingFileExists() const;
  const std::shared_ptr<ReplayRecording>& CurrentRecording() const { return recording_; }
  bool IsRecording() const { return recording; }

  bool recording = false;
  float lastSampleTime = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void AddSample(float time);

  Ref<CarPhysics> owner_;
  std::shared_ptr<ReplayRecording> recording_;
};

}  // namespace vex
