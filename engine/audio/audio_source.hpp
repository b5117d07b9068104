#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace vex {

class AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic, Linear };

// A sound player on an object: the car's engine layers, a horn, a button click. It keeps the
// whole state a mixer needs, and its playback position moves on real time (audio does not slow
// down with the game) times its pitch, so that tests can ask what is heard: which clip plays,
// how far in, how loud and at what pitch. A non-looping clip stops at its end; a looping one
// wraps. One-shots play overlapping on top of the source's own clip.
class AudioSource final : public Behaviour {
 public:
  AudioSource() = default;
  // A copy (an instantiated template) takes the settings; it is silent until played.
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;

  // A source of its own on a new child object of `parent`, holding `clip` and quiet until it is
  // played: how the game's builders give each sound of a scene or a car its source.
  static AudioSource* CreateOn(GameObject& parent, std::string name,
                               std::shared_ptr<AudioClip> clip, bool loop);

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Changing the clip stops the current one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // Picks a clip from a list by index (wrapping), as the random-sound helpers do; an empty list
  // changes nothing.
  void SetClipFrom(std::span<const std::shared_ptr<AudioClip>> clips, int index);

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // clamped 0..1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped -3..3
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  int Priority() const { return priority_; }
  void SetPriority(int priority);  // 0 (most important) .. 256

  // 0 flat (heard the same everywhere) .. 1 fully positional.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);
  AudioRolloffMode RolloffMode() const { return rolloff_; }
  void SetRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
  float DopplerLevel() const { return doppler_; }
  void SetDopplerLevel(float level) { doppler_ = level < 0.f ? 0.f : level; }
  float Spread() const { return spread_; }
  void SetSpread(float degrees) { spread_ = degrees; }
  bool IgnoreListenerPause() const { return ignorePause_; }
  void SetIgnoreListenerPause(bool ignore) { ignorePause_ = ignore; }
  bool IgnoreListenerVolume() const { return ignoreVolume_; }
  void SetIgnoreListenerVolume(bool ignore) { ignoreVolume_ = ignore; }
  const std::shared_ptr<AudioMixerGroup>& OutputMixerGroup() const { return mixerGroup_; }
  void SetOutputMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    mixerGroup_ = std::move(group);
  }

  // Starts the clip from the start (nothing without a clip, or while disabled).
  void Play();
  // Starts the clip after `seconds` of real time.
  void PlayDelayed(float seconds);
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once, overlapping whatever else the source plays, at `volumeScale` of its
  // volume.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);

  bool IsPlaying() const { return playing_ && !paused_; }
  // Playing or waiting for a delayed start.
  bool IsScheduled() const { return delayLeft_ > 0.f; }
  // Seconds into the clip.
  float Time() const { return time_; }
  void SetTime(float seconds);
  int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // How loud the source's own clip is heard now, 0..1: volume, master volume, global pause,
  // mute and distance from the listener all counted; 0 when it is not playing.
  float HeardVolume() const;
  // The distance factor alone (1 for a flat source or with no listener).
  float DistanceFactor() const;

  // Moves playback on by `realSeconds` (the audio system calls it once per frame).
  void Advance(float realSeconds);

  // What a mixer reads to play the source. The play count goes up with every start or seek of
  // the source's own clip, so a mixer can tell a restart from playback moving on.
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    float time;
    std::uint64_t id;  // tells one-shots apart, unique in the process
  };
  const std::vector<OneShot>& OneShots() const { return oneShots_; }
  std::uint64_t PlayCount() const { return playCount_; }
  // Whether the pause or the mute silences it now.
  bool Silenced() const { return mute_ || HeldByPause(); }
  // Every enabled source on an active object.
  static const std::vector<AudioSource*>& AllEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HeldByPause() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool mute_ = false;
  int priority_ = 128;
  float spatialBlend_ = 0.f;
  float minDistance_ = 1.f;
  float maxDistance_ = 500.f;
  AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
  float doppler_ = 1.f;
  float spread_ = 0.f;
  bool ignorePause_ = false;
  bool ignoreVolume_ = false;
  std::shared_ptr<AudioMixerGroup> mixerGroup_;

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.f;
  float delayLeft_ = 0.f;
  std::uint64_t playCount_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace vex
