#include "engine/audio/clip_builder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kPurePartial[] = {1.f};

std::size_t SampleCount(float seconds, int frequency) {
  if (!(seconds > 0.f)) return 0;
  return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * frequency));
}

// Its own generator, so that making a sound never moves the game's random numbers.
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

// The share a one-pole low-pass at `cutoff` moves towards its input each sample.
float LowPassShare(float cutoff, int frequency) {
  if (cutoff <= 0.f) return 1.f;
  return static_cast<float>(1.0 - std::exp(-kTau * cutoff / frequency));
}

// Brings filtered noise back to the loudness of unfiltered noise: the filter keeps a/(2-a) of
// its power.
float LoudnessMakeUp(float share) {
  return std::sqrt((2.f - share) / share);
}

}  // namespace

ClipBuilder::ClipBuilder(float seconds, int frequency)
    : frequency_(frequency > 0 ? frequency : 22050),
      samples_(SampleCount(seconds, frequency_), 0.f) {}

ClipBuilder::Span ClipBuilder::Cover(float start, float seconds) const {
  const std::size_t first = std::min(SampleCount(start, frequency_), samples_.size());
  const std::size_t count = std::min(SampleCount(seconds, frequency_), samples_.size() - first);
  return {first, count};
}

template <typename Write>
void ClipBuilder::Shape(const Envelope& envelope, Span span, float amplitude, Write write) const {
  const double rate = frequency_;
  const double attack = std::max(1.0, envelope.attack * rate);
  const double release = envelope.release * rate;
  const double fall = envelope.decay > 0.f ? std::exp(-1.0 / (envelope.decay * rate)) : 1.0;
  double level = amplitude;
  for (std::size_t i = 0; i < span.count; ++i) {
    const double rise = std::min(1.0, static_cast<double>(i + 1) / attack);
    const double left = static_cast<double>(span.count - i);
    const double fade = left < release ? left / release : 1.0;
    write(i, static_cast<float>(level * rise * fade));
    if (static_cast<double>(i + 1) >= attack) level *= fall;
  }
}

ClipBuilder& ClipBuilder::Add(const Note& note) {
  const Span span = Cover(note.start, note.seconds);
  if (span.count == 0) return *this;
  const std::span<const float> partials =
      note.partials.empty() ? std::span<const float>(kPurePartial) : note.partials;
  const double endHertz = note.endHertz > 0.f ? note.endHertz : note.hertz;
  const double highest = std::max<double>(note.hertz, endHertz);
  const double step = kTau * note.hertz / frequency_;
  const double slide = (kTau * endHertz / frequency_ - step) / static_cast<double>(span.count);
  std::vector<float> tone(span.count, 0.f);
  for (std::size_t k = 0; k < partials.size(); ++k) {
    const double harmonic = static_cast<double>(k + 1);
    if (harmonic * highest >= frequency_ / 2.0) break;  // would fold back as a false pitch
    // The phase turns by the step, and the step itself turns by the slide, each sample.
    double re = 1.0, im = 0.0;
    double stepRe = std::cos(harmonic * step), stepIm = std::sin(harmonic * step);
    const double slideRe = std::cos(harmonic * slide), slideIm = std::sin(harmonic * slide);
    const float share = partials[k];
    for (float& sample : tone) {
      sample += share * static_cast<float>(im);
      const double nextRe = re * stepRe - im * stepIm;
      im = re * stepIm + im * stepRe;
      re = nextRe;
      const double nextStepRe = stepRe * slideRe - stepIm * slideIm;
      stepIm = stepRe * slideIm + stepIm * slideRe;
      stepRe = nextStepRe;
    }
  }
  Shape(note.envelope, span, note.amplitude,
        [&](std::size_t i, float gain) { samples_[span.first + i] += gain * tone[i]; });
  return *this;
}

ClipBuilder& ClipBuilder::Add(const Noise& noise) {
  const Span span = Cover(noise.start, noise.seconds);
  if (span.count == 0) return *this;
  const float fromShare = LowPassShare(noise.cutoff, frequency_);
  const float toShare =
      noise.endCutoff > 0.f ? LowPassShare(noise.endCutoff, frequency_) : fromShare;
  const float fromMakeUp = LoudnessMakeUp(fromShare);
  const float toMakeUp = LoudnessMakeUp(toShare);
  NoiseSource source(noise.seed);
  float low = 0.f;
  const float count = static_cast<float>(span.count);
  Shape(noise.envelope, span, noise.amplitude, [&](std::size_t i, float gain) {
    const float along = static_cast<float>(i) / count;
    low += Mathf::Lerp(fromShare, toShare, along) * (source.Next() - low);
    samples_[span.first + i] += gain * low * Mathf::Lerp(fromMakeUp, toMakeUp, along);
  });
  return *this;
}

ClipBuilder& ClipBuilder::MakeSeamless(float seconds) {
  const std::size_t blend = std::min(SampleCount(seconds, frequency_), samples_.size() / 2);
  if (blend == 0) return *this;
  const std::size_t kept = samples_.size() - blend;
  for (std::size_t i = 0; i < blend; ++i) {
    const float in = static_cast<float>(i) / static_cast<float>(blend);
    samples_[i] = samples_[i] * in + samples_[kept + i] * (1.f - in);
  }
  samples_.resize(kept);
  return *this;
}

ClipBuilder& ClipBuilder::Normalize(float peak) {
  float loudest = 0.f;
  for (float sample : samples_) loudest = std::max(loudest, std::fabs(sample));
  if (loudest <= 0.f) return *this;
  const float scale = peak / loudest;
  for (float& sample : samples_) sample *= scale;
  return *this;
}

std::shared_ptr<AudioClip> ClipBuilder::Build(std::string name) const {
  std::vector<float> clamped(samples_.size());
  std::transform(samples_.begin(), samples_.end(), clamped.begin(),
                 [](float sample) { return Mathf::Clamp(sample, -1.f, 1.f); });
  return AudioClip::FromSamples(std::move(name), std::move(clamped), frequency_);
}

}  // namespace vex
