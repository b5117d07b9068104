/*
 * Plays a recording back onto the object's transform. Start loads the file for the current
 * environment and car unless a recording was set first; StartPlayback notes the run time, and
 * Update then feeds PlaybackStep with the time since that start. The step chases a point between
 * two samples, derives the speeds from the smoothed movement and moves on to the next sample by
 * the clock. At the last sample it does not stop itself: it raises playbackFinished on each step,
 * and a listener has to call StopPlayback.
 */
#include "game/data/replay/replay_player.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/smooth_damp.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// The racing time scale: playback steps are measured in unscaled seconds of a racing frame.
constexpr float kRacingTimeScale = 1.2f;
constexpr float kFrozenTimeScale = 0.1f;

}  // namespace

void ReplayPlayer::SetRecording(std::shared_ptr<ReplayRecording> recording) {
  // A null recording is ignored and the one already set stays.
  if (!recording) return;
  recording_ = std::move(recording);
  // A recording can carry its own sample interval; zero, a negative number or NaN falls back to
  // the default, because interval_ is a divisor in PlaybackStep.
  interval_ =
      recording_->group2.number > 0.0f ? recording_->group2.number : ReplayFiles::kSampleInterval;
}

bool ReplayPlayer::StartPlayback(bool fromStart) {
  // Tested before the rewind, so asking to start over while playing changes nothing.
  if (playing_) return false;
  if (fromStart) sampleIndex_ = 0;
  if (!recording_) return false;
  startTime_ = ReplayFiles::RunTime();
  playing_ = true;
  return true;
}

void ReplayPlayer::JumpToSample(int index) {
  if (!recording_ || index < 0 || index >= static_cast<int>(recording_->samples.size())) return;
  const Recording::VexMainRecordE& sample = recording_->samples[index];
  GetTransform().SetLocalPosition(sample.mPosition);
  GetTransform().SetLocalRotation(sample.mRotation);
  sampleIndex_ = index;
}

void ReplayPlayer::SetPlaybackRate(float rate) {
  // Rates of 0.01 or less are ignored, so the rate cannot pause playback or run it backwards.
  if (rate > 0.01f) rate_ = rate;
}

void ReplayPlayer::Start() {
  if (recording_) return;
  if (auto loaded =
          ReplayFiles::LoadRecording(ReplayFiles::ReplayPath(ReplayFiles::ReplayFileName()))) {
    SetRecording(std::move(loaded));
  }
}

void ReplayPlayer::Update() {
  if (Time::TimeScale() > kFrozenTimeScale && playing_) {
    // Delta time is scaled: at the racing scale of 1.2 a frame of 1/60 s arrives as 0.02 and is
    // divided back to about 0.0167.
    PlaybackStep(ReplayFiles::RunTime() - startTime_, Time::DeltaTime() / kRacingTimeScale);
  }
}

void ReplayPlayer::PlaybackStep(float sinceStart, float step) {
  // The step is a divisor below, so a tiny one would blow up the velocity and acceleration.
  if (step < 0.001f || !recording_) return;
  const auto& samples = recording_->samples;
  // The cast comes before the subtraction: an empty recording gives -1 and ends here, where
  // unsigned arithmetic would wrap round.
  if (sampleIndex_ >= static_cast<int>(samples.size()) - 1) {
    playbackFinished.Raise();
    return;
  }
  const Recording::VexMainRecordE& cur = samples[sampleIndex_];
  const Recording::VexMainRecordE& next = samples[sampleIndex_ + 1];
  // The fraction can pass 1 before the clock moves the index on; capped, the target waits at the
  // next sample.
  fraction_ = std::min(fraction_, 1.0f);
  const float t = std::clamp(fraction_, 0.0f, 1.0f);
  const float d = rate_ * step;
  const float smoothTime = smoothingFactor * interval_;
  const float frameTime = Time::DeltaTime();
  Transform& transform = GetTransform();

  const Vector3 current = transform.GetLocalPosition();
  const Vector3 target = cur.mPosition + (next.mPosition - cur.mPosition) * t;
  const Vector3 position =
      Vector3::SmoothDamp(current, target, positionVelocity_, smoothTime, maxSmoothingSpeed, d);

  // Uses the rotation from before this step, since the new one is written only at the end.
  const Vector3 velocity = transform.InverseTransformDirection((position - current) / step);
  localAcceleration_ = (velocity - localVelocity_) / step;
  localVelocity_ = velocity;
  // The factor 3.6 turns m/s into km/h: 10 m/s straight backwards gives a speed of 36 and a signed
  // speed of -36.
  speed_ = velocity.Magnitude() * 3.6f;
  signedSpeed_ = velocity.z < 0.0f ? -speed_ : speed_;

  // DeltaAngle goes the short way round: from 350 to 10 degrees it gives 20, so halfway is 360 and
  // not 180.
  const float steerTarget =
      cur.mSteerAngle + Mathf::DeltaAngle(cur.mSteerAngle, next.mSteerAngle) * t;
  steerAngle_ = Mathf::SmoothDampAngle(steerAngle_, steerTarget, steerVelocity_, smoothTime,
                                       Mathf::Infinity, frameTime);

  const Vector3 targetAngles =
      Quaternion::Lerp(cur.mRotation, next.mRotation, fraction_).EulerAngles();
  const Vector3 angles = transform.GetLocalRotation().EulerAngles();
  const Vector3 smoothed{Mathf::SmoothDampAngle(angles.x, targetAngles.x, rotationVelocities_.x,
                                                smoothTime, Mathf::Infinity, frameTime),
                         Mathf::SmoothDampAngle(angles.y, targetAngles.y, rotationVelocities_.y,
                                                smoothTime, Mathf::Infinity, frameTime),
                         Mathf::SmoothDampAngle(angles.z, targetAngles.z, rotationVelocities_.z,
                                                smoothTime, Mathf::Infinity, frameTime)};

  fraction_ += d / interval_;
  // The sample's recorded time decides when to move on, not the fraction reaching 1, and a step
  // advances by one sample at most.
  if (rate_ * sinceStart >= cur.mTime - d / interval_) {
    fraction_ = 0.0f;
    ++sampleIndex_;
  }
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(Quaternion::Euler(smoothed));
}

}  // namespace vex
