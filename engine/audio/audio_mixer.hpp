#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ref.hpp"

namespace vex {

class AudioClip;
class AudioSource;

// Mixes what the enabled audio sources play into stereo samples for a sound device: each
// source's own clip and its one-shots at the source's pitch (resampled to the output rate),
// volume, mixer group volume, master volume, mute, the global pause and the distance from the
// listener, panned left or right by where a positional source is. Each sound keeps its own
// place between calls, so what one call leaves off the next goes on with; it takes the
// source's place again when the source restarts or seeks. Runs on the main thread, like every
// engine object; the window queues what it mixes once per frame.
class AudioMixer {
 public:
  explicit AudioMixer(int outputRate = 44100);

  // Fills `stereo` (interleaved left, right; its size / 2 frames) with the next stretch of the
  // mix, clamped to -1..1.
  void Mix(std::span<float> stereo);

 private:
  struct Voice {
    Ref<AudioSource> source;
    std::uint64_t key = 0;  // 0 for the source's own clip, else the one-shot's id
    const AudioClip* clip = nullptr;
    std::uint64_t playCount = 0;
    double position = 0;    // in clip samples
    bool seen = false;      // still sounding in this call
    bool finished = false;  // played to its end ahead of the source's own clock
  };
  Voice& VoiceFor(AudioSource& source, std::uint64_t key, const AudioClip& clip, float time);
  void Render(Voice& voice, std::span<float> stereo, float left, float right, float pitch,
              bool loop);

  int outputRate_;
  std::vector<Voice> voices_;
};

}  // namespace vex
