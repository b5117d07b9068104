#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "game/data/replay/replay_recording.hpp"

namespace vex {

// Moves its object along a recording: each frame it interpolates between the current and the
// next sample, follows that target with critically damped smoothing, and works out the replayed
// car's local velocity, acceleration, speed and steer angle for the car's wheels to read.
class ReplayPlayer : public Behaviour {
 public:
  void SetRecording(std::shared_ptr<ReplayRecording> recording);
  const std::shared_ptr<ReplayRecording>& GetRecording() const { return recording_; }
  // False when already playing or without a recording. The fraction toward the next sample is
  // kept, also when starting over.
  bool StartPlayback(bool fromStart);
  void StopPlayback() { playing_ = false; }
  void JumpToSample(int index);
  void SetPlaybackRate(float rate);
  // One step of playback: `sinceStart` run seconds since it started, `step` the frame's share.
  void PlaybackStep(float sinceStart, float step);

  bool IsPlaying() const { return playing_; }
  int SampleIndex() const { return sampleIndex_; }
  float Speed() const { return speed_; }
  float SignedSpeed() const { return signedSpeed_; }
  const Vector3& LocalVelocity() const { return localVelocity_; }
  const Vector3& LocalAcceleration() const { return localAcceleration_; }
  float SteerAngle() const { return steerAngle_; }
  float Interval() const { return interval_; }

  float smoothingFactor = 1.7f;  // smooth time = factor × sample interval
  float maxSmoothingSpeed = 2000000.0f;
  Event<> playbackFinished;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<ReplayRecording> recording_;
  bool playing_ = false;
  int sampleIndex_ = 0;
  float rate_ = 1.0f;
  float fraction_ = 0.0f;
  float steerVelocity_ = 0.0f;
  Vector3 positionVelocity_;
  Vector3 rotationVelocities_;
  Vector3 localVelocity_;
  Vector3 localAcceleration_;
  float speed_ = 0.0f;
  float signedSpeed_ = 0.0f;
  float steerAngle_ = 0.0f;
  float interval_ = ReplayFiles::kSampleInterval;
  float startTime_ = 0.0f;
};

}  // namespace vex
