#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vex {

// A sound: its name and length, and (for clips made here) its mono samples. The game's sounds
// are synthesised until recorded ones come with the drawing and sound back end: a tone for an
// engine or a horn, noise for tyres, wind and crashes.
class AudioClip {
 public:
  // A clip known by name and length only (its sound comes from the back end).
  AudioClip(std::string name, float lengthSeconds, int frequency = 44100);

  // A sine tone at `hertz`; a zero or negative length gives an empty clip.
  static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds,
                                         float amplitude = 0.5f, int frequency = 22050);
  // White noise from a seed (the same seed gives the same noise).
  static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, std::uint32_t seed,
                                          float amplitude = 0.5f, int frequency = 22050);

  // A clip of the given mono samples (-1..1), as the sounds made at start are.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                int frequency = 22050);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return 1; }
  // Samples -1..1; empty for a clip known by name and length only.
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string name_;
  float length_;
  int frequency_;
  std::vector<float> samples_;
};

// Where a source's sound is routed for mixing (music, effects): its volume scales every source
// sent to it.
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  float Volume() const { return volume_; }
  // Clamped 0..1.
  void SetVolume(float volume) { volume_ = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume); }

 private:
  std::string name_;
  float volume_ = 1.f;
};

}  // namespace vex
