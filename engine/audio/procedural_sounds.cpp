#include "engine/audio/procedural_sounds.hpp"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/resources.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

constexpr int kRate = 22050;
constexpr float kTau = 2.f * Mathf::kPi;

std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.f);
}

// A tone of the first few harmonics, falling off like a sawtooth: an idling engine at 1.0 pitch.
// 0.5 s at 110 Hz holds whole cycles of every harmonic, so the loop has no seam.
std::vector<float> EngineLoop() {
  std::vector<float> samples = Silence(0.5f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float value = 0.f;
    for (int harmonic = 1; harmonic <= 6; ++harmonic)
      value += std::sin(kTau * 110.f * harmonic * t) / static_cast<float>(harmonic);
    samples[i] = 0.35f * value;
  }
  return samples;
}

// Noise from its own generator, so making sounds never moves the game's random numbers.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.f;
  }

 private:
  std::uint32_t state_;
};

// Noise through a one-pole low-pass: the hiss of tyres sliding.
std::vector<float> SkidLoop() {
  std::vector<float> samples = Silence(1.f);
  NoiseSource noise(7);
  float low = 0.f;
  for (float& sample : samples) {
    low += 0.35f * (noise.Next() - low);
    sample = 0.5f * low;
  }
  // A short fade at both ends keeps the loop from clicking.
  constexpr std::size_t kFade = 220;
  for (std::size_t i = 0; i < kFade; ++i) {
    const float gain = static_cast<float>(i) / kFade;
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
  return samples;
}

// A burst of noise that dies away, with a low thump under it.
std::vector<float> Crash() {
  std::vector<float> samples = Silence(0.7f);
  NoiseSource noise(11);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float thump = std::sin(kTau * 55.f * t) * std::exp(-t * 12.f);
    samples[i] = 0.7f * (noise.Next() * std::exp(-t * 6.f) + thump) * 0.6f;
  }
  return samples;
}

std::vector<float> Note(float hertz, float seconds, float decay) {
  std::vector<float> samples = Silence(seconds);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    samples[i] = 0.5f * std::sin(kTau * hertz * t) * std::exp(-t * decay);
  }
  return samples;
}

// Four rising notes of a major chord.
std::vector<float> Jingle() {
  std::vector<float> samples;
  for (const float hertz : {523.25f, 659.25f, 783.99f, 1046.5f}) {
    const std::vector<float> note = Note(hertz, 0.16f, 9.f);
    samples.insert(samples.end(), note.begin(), note.end());
  }
  return samples;
}

void Add(std::string_view name, std::vector<float> (*make)()) {
  Resources::Register<AudioClip>(std::string(name), [name = std::string(name), make] {
    return AudioClip::FromSamples(name, make(), kRate);
  });
}

}  // namespace

void ProceduralSounds::Register() {
  Add(kEngineLoop, EngineLoop);
  Add(kSkidLoop, SkidLoop);
  Add(kCrash, Crash);
  Add(kClick, [] { return Note(1200.f, 0.03f, 120.f); });
  Add(kJingle, Jingle);
}

}  // namespace vex
