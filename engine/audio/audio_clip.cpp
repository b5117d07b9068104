/*
 * Makes clips whose mono samples are held in memory, either handed in, computed as a sine or drawn
 * as seeded noise. The factories construct the clip first, so that its constructor corrects a bad
 * length or frequency; tone and noise then size their buffers from the clip's corrected values,
 * not from the arguments.
 */
#include "engine/audio/audio_clip.hpp"

#include <cmath>
#include <random>

#include "engine/math/mathf.hpp"

namespace vex {
namespace {

std::size_t SampleCount(float seconds, int frequency) {
  // The negated test also turns a NaN length into no samples.
  if (!(seconds > 0.f) || frequency <= 0) return 0;
  // Rounds up to keep a last partial sample: 0.0001 s at 22050 Hz is 2.205, so 3 samples.
  return static_cast<std::size_t>(
      Mathf::Max(0, Mathf::CeilToInt(seconds * static_cast<float>(frequency))));
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency)
    : name_(std::move(name)),
      length_(lengthSeconds > 0.f ? lengthSeconds : 0.f),
      frequency_(frequency > 0 ? frequency : 44100) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                  int frequency) {
  // Corrected before the division below, which needs a nonzero rate; 11025 samples at 22050 Hz
  // give 0.5 s.
  frequency = frequency > 0 ? frequency : 22050;
  const float length = static_cast<float>(samples.size()) / static_cast<float>(frequency);
  auto clip = std::make_shared<AudioClip>(std::move(name), length, frequency);
  clip->samples_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds,
                                           float amplitude, int frequency) {
  auto clip = std::make_shared<AudioClip>(std::move(name), seconds, frequency);
  clip->samples_.resize(SampleCount(clip->length_, clip->frequency_));
  // Radians per sample: 441 Hz at 22050 Hz turns 0.02 of a cycle, so 50 samples make one.
  const float step = 2.f * Mathf::kPi * hertz / static_cast<float>(clip->frequency_);
  for (std::size_t i = 0; i < clip->samples_.size(); ++i)
    clip->samples_[i] = amplitude * std::sin(step * static_cast<float>(i));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, std::uint32_t seed,
                                            float amplitude, int frequency) {
  auto clip = std::make_shared<AudioClip>(std::move(name), seconds, frequency);
  clip->samples_.resize(SampleCount(clip->length_, clip->frequency_));
  // Its own generator: making a sound never moves the game's random numbers.
  std::mt19937 generator(seed);
  std::uniform_real_distribution<float> spread(-amplitude, amplitude);
  for (float& sample : clip->samples_) sample = spread(generator);
  return clip;
}

}  // namespace vex
