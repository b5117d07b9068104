/*
 * Keeps the playback state of sound sources and moves it on with unscaled frame time. Enabling
 * puts a source in a shared list, which the audio system walks to call Advance and the mixer reads
 * through AllEnabled. Play and SetTime raise the play count, which tells the mixer to reposition
 * its voice; ordinary advancing leaves it alone.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

// Raw pointers to enabled components: each one leaves in its OnDisable.
std::vector<AudioSource*>& Live() {
  static std::vector<AudioSource*>* live = [] {
    auto* created = new std::vector<AudioSource*>();  // outlives static teardown
    StaticState::RegisterReset([] { live->clear(); });
    return created;
  }();
  return *live;
}

// Moves every enabled source on, once per frame, on the real clock.
class AudioSystem final : public EngineSystem {
 public:
  void OnAnimate(float /*dt*/, float unscaledDt) override {
    // Walks the shared list directly, so Advance must not enable or disable a source.
    for (AudioSource* source : Live()) source->Advance(unscaledDt);
  }
};

}  // namespace

// Playing state, time, delay, play count and one-shots are left out and take their defaults. A new
// setting has to be added to this list by hand to be copied.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      mute_(other.mute_),
      priority_(other.priority_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_),
      rolloff_(other.rolloff_),
      doppler_(other.doppler_),
      spread_(other.spread_),
      ignorePause_(other.ignorePause_),
      ignoreVolume_(other.ignoreVolume_),
      mixerGroup_(other.mixerGroup_) {}

const std::vector<AudioSource*>& AudioSource::AllEnabled() {
  return Live();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing undisturbed.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetClipFrom(std::span<const std::shared_ptr<AudioClip>> clips, int index) {
  if (clips.empty()) return;
  const int count = static_cast<int>(clips.size());
  // The added count handles negative indexes: with 3 clips, -1 gives -1, then 2, so the last clip.
  SetClip(clips[static_cast<std::size_t>(((index % count) + count) % count)]);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
  pitch_ = Mathf::Clamp(pitch, -3.f, 3.f);
}
void AudioSource::SetPriority(int priority) {
  priority_ = Mathf::Clamp(priority, 0, 256);
}
void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = Mathf::Clamp01(blend);
}
void AudioSource::SetMinDistance(float distance) {
  minDistance_ = Mathf::Max(distance, 0.f);
}
void AudioSource::SetMaxDistance(float distance) {
  maxDistance_ = Mathf::Max(distance, minDistance_);
}

void AudioSource::OnEnable() {
  Live().push_back(this);
  EngineSystems::Get<AudioSystem>();
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  std::erase(Live(), this);
  Stop();
}

AudioSource* AudioSource::CreateOn(GameObject& parent, std::string name,
                                   std::shared_ptr<AudioClip> clip, bool loop) {
  GameObject* holder = GameObject::Create(std::move(name), &parent.GetTransform());
  auto* source = holder->AddComponent<AudioSource>();
  // Cleared so that a later enable does not start the sound. If OnEnable has already run by now,
  // its Play found no clip and did nothing.
  source->SetPlayOnAwake(false);
  source->SetLoop(loop);
  source->SetClip(std::move(clip));
  return source;
}

void AudioSource::Play() {
  // Cleared ahead of the checks, so a pending delayed start is cancelled even when nothing can
  // play.
  delayLeft_ = 0.f;
  if (!clip_ || !IsActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.f;
  ++playCount_;
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0.f) {
    Play();
    return;
  }
  if (!clip_ || !IsActiveAndEnabled()) return;
  // Stop also zeroes the delay, so the new delay must be set after it.
  Stop();
  delayLeft_ = seconds;
}

// Acts on the source's own clip and its delay; one-shots stay in their list.
void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.f;
  delayLeft_ = 0.f;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  static std::uint64_t nextOneShot = 0;
  // Ids start at 1 because the mixer keeps key 0 for the source's own clip.
  oneShots_.push_back({clip, Mathf::Max(volumeScale, 0.f), 0.f, ++nextOneShot});
}

void AudioSource::SetTime(float seconds) {
  const float length = clip_ ? clip_->Length() : 0.f;
  time_ = Mathf::Clamp(seconds, 0.f, length);
  ++playCount_;
}

bool AudioSource::HeldByPause() const {
  return AudioListener::Paused() && !ignorePause_;
}

void AudioSource::Advance(float realSeconds) {
  if (realSeconds <= 0.f || HeldByPause()) return;
  if (delayLeft_ > 0.f) {
    delayLeft_ -= realSeconds;
    if (delayLeft_ > 0.f) return;
    // The part of the frame past the delay goes into the clip: with 0.25 s left and a 0.4 s frame,
    // playback starts and moves on 0.15 s.
    const float late = -delayLeft_;
    Play();
    realSeconds = late;
  }
  // Negative pitch also moves time forward, and pitch 0 holds it still.
  const float step = realSeconds * std::fabs(pitch_);
  for (OneShot& shot : oneShots_) shot.time += step;
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->Length(); });
  // Comes after the one-shots have moved, so Pause holds the main clip while they play on.
  if (!playing_ || paused_ || !clip_) return;
  time_ += step;
  const float length = clip_->Length();
  if (time_ < length) return;
  if (loop_ && length > 0.f) {
    // Carries the overshoot into the next round: 2.1 s in a 2 s clip becomes 0.1 s. The length
    // test above keeps a zero length out of fmod.
    time_ = std::fmod(time_, length);
  } else {
    playing_ = false;
    time_ = 0.f;
  }
}

float AudioSource::DistanceFactor() const {
  const AudioListener* listener = AudioListener::Current();
  if (spatialBlend_ <= 0.f || !listener || !IsAttached()) return 1.f;
  const float distance =
      Vector3::Distance(GetTransform().GetPosition(), listener->GetTransform().GetPosition());
  float positional;
  // Inside the minimum distance the sound is at full level, and past the maximum it fades no
  // further.
  const float reach = Mathf::Clamp(distance, minDistance_, maxDistance_);
  if (rolloff_ == AudioRolloffMode::Logarithmic) {
    // With a minimum of 1, a distance of 4 gives 0.25. At the default maximum of 500 the level
    // stays at 0.002, not silence.
    positional = reach <= 0.f ? 1.f : minDistance_ / reach;
  } else {
    const float span = maxDistance_ - minDistance_;
    // With distances 1 to 5, a source at 4 gives 1 - 3/4 = 0.25, and 0 from 5 on. An empty span
    // counts as full level.
    positional = span <= 0.f ? 1.f : 1.f - (reach - minDistance_) / span;
  }
  // Blends towards flat: a positional 0.25 at blend 0.5 gives 0.625.
  return Mathf::Lerp(1.f, positional, spatialBlend_);
}

float AudioSource::HeardVolume() const {
  if (!IsPlaying() || mute_ || !IsActiveAndEnabled() || HeldByPause()) return 0.f;
  const float master = ignoreVolume_ ? 1.f : AudioListener::Volume();
  // The mixer group's volume is not included; the mixer multiplies it in.
  return volume_ * master * DistanceFactor();
}

}  // namespace vex
