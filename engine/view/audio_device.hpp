#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.hpp"

namespace vex {

// The one sound device of the window: once per frame it mixes the audio sources and queues
// enough to keep a short stretch ahead of what the player hears.
class AudioDevice {
 public:
  static constexpr int kRate = 44100;
  static constexpr float kAhead = 0.06f;  // seconds queued ahead

  // nullptr, with one log line, when there is no sound device: the game goes on silent.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void Pump();

 private:
  explicit AudioDevice(std::uint32_t device) : device_(device), mixer_(kRate) {}

  std::uint32_t device_;
  AudioMixer mixer_;
  std::vector<float> buffer_;
};

}  // namespace vex
