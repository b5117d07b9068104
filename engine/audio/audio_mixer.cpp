/*
 * Sums the enabled sources into an interleaved stereo block, keeping a voice per sound between
 * calls. A voice advances by output frames while its source advances by game frames, so the
 * source's time is read just when a voice is made or moved to a new start; following it constantly
 * would make the sound jump. Voices not reached in a call are dropped at its end.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

struct Gains {
  float left = 1.f;
  float right = 1.f;
};

// Constant-power panning: a positional source to the listener's right is heard more on the
// right, a flat one in the middle.
Gains Pan(const AudioSource& source) {
  const AudioListener* listener = AudioListener::Current();
  float pan = 0.f;  // -1 left .. 1 right
  if (listener && source.SpatialBlend() > 0.f) {
    const Transform& ears = listener->GetTransform();
    const Vector3 toSource =
        (source.GetTransform().GetPosition() - ears.GetPosition()).Normalized();
    // Uses direction alone, since loudness over distance comes from DistanceFactor; a blend of 0.5
    // halves the pan.
    pan = Vector3::Dot(toSource, ears.Right()) * source.SpatialBlend();
  }
  // Maps pan -1..1 to an angle of 0..pi/2. The centre is pi/4, where sine and cosine are both
  // 0.7071 and the scale brings them to 1; hard right gives 0 and 1.414.
  const float angle = (pan + 1.f) * 0.25f * Mathf::kPi;
  // Scaled so that a centred sound keeps its volume on both sides.
  constexpr float kCentre = 1.41421356f;
  return {std::cos(angle) * kCentre, std::sin(angle) * kCentre};
}

float MixerGroupVolume(const AudioSource& source) {
  const auto& group = source.OutputMixerGroup();
  return group ? group->Volume() : 1.f;
}

}  // namespace

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

AudioMixer::Voice& AudioMixer::VoiceFor(AudioSource& source, std::uint64_t key,
                                        const AudioClip& clip, float time) {
  for (Voice& voice : voices_) {
    if (voice.source.Get() != &source || voice.key != key) continue;
    // A new play count moves the source's own voice to the new start. One-shots skip that test,
    // because restarting the main clip must not disturb them.
    if (voice.clip != &clip || (key == 0 && voice.playCount != source.PlayCount())) {
      voice.clip = &clip;
      voice.playCount = source.PlayCount();
      // Seconds to clip samples: 0.5 s at 22050 Hz is sample 11025.
      voice.position = static_cast<double>(time) * clip.Frequency();
      voice.finished = false;
    }
    return voice;
  }
  Voice voice;
  voice.source = &source;
  voice.key = key;
  voice.clip = &clip;
  voice.playCount = source.PlayCount();
  voice.position = static_cast<double>(time) * clip.Frequency();
  voices_.push_back(voice);
  // This reference lasts until the next push_back, so it must be used before another voice is
  // requested.
  return voices_.back();
}

void AudioMixer::Render(Voice& voice, std::span<float> stereo, float left, float right, float pitch,
                        bool loop) {
  const std::vector<float>& samples = voice.clip->Samples();
  const auto count = static_cast<double>(samples.size());
  // Clip samples per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz steps by 0.5. A
  // negative pitch plays forwards at its absolute speed.
  const double step = std::fabs(pitch) * voice.clip->Frequency() / outputRate_;
  // Marked before the finished test so that a finished voice is kept. If it were dropped, the next
  // call could make it anew from the source's lagging time and repeat the tail.
  voice.seen = true;
  if (voice.finished) return;
  for (std::size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
    if (voice.position >= count) {
      if (!loop || count == 0) {
        // Played out: silent until the source stops or starts again.
        voice.finished = true;
        return;
      }
      // Keeps the overshoot, so a loop of 100 samples reached at 100.5 goes on at 0.5.
      voice.position = std::fmod(voice.position, count);
    }
    // Linear interpolation between neighbouring samples (the last one wraps when looping).
    const auto index = static_cast<std::size_t>(voice.position);
    const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
    const std::size_t next = index + 1 < samples.size() ? index + 1 : (loop ? 0 : index);
    const float sample = samples[index] + (samples[next] - samples[index]) * fraction;
    stereo[frame] += sample * left;
    stereo[frame + 1] += sample * right;
    voice.position += step;
  }
}

void AudioMixer::Mix(std::span<float> stereo) {
  std::fill(stereo.begin(), stereo.end(), 0.f);
  for (Voice& voice : voices_) voice.seen = false;
  const float master = AudioListener::Volume();
  for (AudioSource* source : AudioSource::AllEnabled()) {
    // The skipped source's voices stay unseen and are dropped; when it is heard again they start
    // from its current time.
    if (source->Silenced()) continue;
    const Gains pan = Pan(*source);
    const float distance = source->DistanceFactor();
    const float group = MixerGroupVolume(*source);
    const float sourceMaster = source->IgnoreListenerVolume() ? 1.f : master;
    const auto& clip = source->Clip();
    if (source->IsPlaying() && clip && !clip->Samples().empty()) {
      // HeardVolume already includes master volume and distance, so just the group volume is added
      // here.
      const float gain = source->HeardVolume() * group;
      Voice& voice = VoiceFor(*source, 0, *clip, source->Time());
      Render(voice, stereo, gain * pan.left, gain * pan.right, source->Pitch(), source->Loop());
    }
    for (const AudioSource::OneShot& shot : source->OneShots()) {
      if (!shot.clip || shot.clip->Samples().empty()) continue;
      // Built from its parts because HeardVolume is 0 whenever the source's own clip is not
      // playing, and one-shots must sound even then.
      const float gain = source->Volume() * shot.volumeScale * sourceMaster * distance * group;
      Voice& voice = VoiceFor(*source, shot.id, *shot.clip, shot.time);
      Render(voice, stereo, gain * pan.left, gain * pan.right, source->Pitch(), false);
    }
  }
  std::erase_if(voices_, [](const Voice& voice) { return !voice.seen; });
  // Clamped after summing, as overlapping sounds can exceed 1 together.
  for (float& sample : stereo) sample = Mathf::Clamp(sample, -1.f, 1.f);
}

}  // namespace vex
