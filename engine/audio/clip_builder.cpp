#include "engine/audio/clip_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kPurePartial[] = {1.f};
// A phase is a fraction of a turn in 32 bits: its top bits pick a step of a note's wave, the
// rest lie between that step and the next.
constexpr double kFullTurn = 4294967296.0;
constexpr int kWaveBits = 10;
constexpr std::size_t kWaveSteps = std::size_t{1} << kWaveBits;
constexpr int kFractionBits = 32 - kWaveBits;
constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
constexpr float kPerFraction = 1.f / static_cast<float>(kFractionMask + 1);

// One turn of a sine in as many steps as a note's wave, made once: every harmonic of the wave
// falls on its steps.
const std::vector<float>& SineTurn() {
  static const std::vector<float> turn = [] {
    std::vector<float> table(kWaveSteps);
    for (std::size_t i = 0; i < kWaveSteps; ++i)
      table[i] = static_cast<float>(std::sin(kTau * static_cast<double>(i) / kWaveSteps));
    return table;
  }();
  return turn;
}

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

// What an envelope's fall keeps of the level each sample.
float Fall(const ClipBuilder::Envelope& envelope, double rate) {
  return envelope.decay > 0.f ? static_cast<float>(std::exp(-1.0 / (envelope.decay * rate))) : 1.f;
}

// Walks the samples of a sound under its envelope, calling `write(n, gain)` for each: the gain is
// a linear rise, a running product for the fall and a linear fade. The stretch between the rise
// and the fade, most of a sound, costs no more than the fall.
template <typename Write>
void WalkEnvelope(const ClipBuilder::Envelope& envelope, std::size_t count, double rate,
                  float amplitude, Write&& write) {
  const double riseLength = std::max(1.0, envelope.attack * rate);
  const double fadeLength =
      std::min(static_cast<double>(count), std::max(0.0, envelope.release * rate));
  const float perRiseSample = static_cast<float>(1.0 / riseLength);
  const float perFadeSample = fadeLength > 0.0 ? static_cast<float>(1.0 / fadeLength) : 0.f;
  const std::size_t fadeFrom = count - static_cast<std::size_t>(fadeLength);
  const std::size_t riseEnd = std::min(count, static_cast<std::size_t>(riseLength));
  const std::size_t bodyEnd = std::max(riseEnd, fadeFrom);
  const auto edges = [&](std::size_t n) {
    float gain = std::min(1.f, static_cast<float>(n + 1) * perRiseSample);
    if (n >= fadeFrom) gain *= static_cast<float>(count - n) * perFadeSample;
    return gain;
  };
  const float fall = Fall(envelope, rate);
  float level = amplitude;
  std::size_t n = 0;
  for (; n < riseEnd; ++n, level *= fall) write(n, level * edges(n));
  for (; n < bodyEnd; ++n, level *= fall) write(n, level);
  for (; n < count; ++n, level *= fall) write(n, level * edges(n));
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

ClipBuilder& ClipBuilder::Add(const Note& note) {
  const Span span = Cover(note.start, note.seconds);
  const std::span<const float> partials =
      note.partials.empty() ? std::span<const float>(kPurePartial) : note.partials;
  const double rate = frequency_;
  const double endHertz = note.endHertz > 0.f ? note.endHertz : note.hertz;
  // Harmonics at or above half the sampling rate would fold back as false pitches.
  const double highest = std::max<double>(note.hertz, endHertz);
  std::size_t harmonics = 0;
  while (harmonics < partials.size() && (harmonics + 1) * highest < rate / 2) ++harmonics;
  if (span.count == 0 || harmonics == 0) return *this;

  // One turn of the note's wave, its harmonics summed, read at a phase that is a fraction of a
  // turn in 32 bits, so that it wraps by itself; a slide moves the phase step evenly along the
  // note. Making the wave once costs less than summing the harmonics at every sample.
  const std::vector<float>& sine = SineTurn();
  std::array<float, kWaveSteps + 1> wave{};
  for (std::size_t k = 0; k < harmonics; ++k) {
    for (std::size_t i = 0; i < kWaveSteps; ++i)
      wave[i] += partials[k] * sine[((k + 1) * i) % kWaveSteps];
  }
  wave[kWaveSteps] = wave[0];
  const double perHertz = kFullTurn / rate;
  auto step = static_cast<std::int64_t>(std::llround(note.hertz * perHertz));
  const std::int64_t slide = std::llround((endHertz * perHertz - static_cast<double>(step)) /
                                          static_cast<double>(span.count));
  std::uint32_t phase = 0;
  float* out = samples_.data() + span.first;
  WalkEnvelope(note.envelope, span.count, rate, note.amplitude, [&](std::size_t n, float gain) {
    const std::uint32_t index = phase >> kFractionBits;
    const float within = static_cast<float>(phase & kFractionMask) * kPerFraction;
    out[n] += gain * (wave[index] + (wave[index + 1] - wave[index]) * within);
    phase += static_cast<std::uint32_t>(step);
    step += slide;
  });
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
  // The corner and the loudness make-up move evenly along the burst.
  const float count = static_cast<float>(span.count);
  const float shareStep = (toShare - fromShare) / count;
  const float makeUpStep = (toMakeUp - fromMakeUp) / count;
  float share = fromShare;
  float makeUp = fromMakeUp;
  NoiseSource source(noise.seed);
  float low = 0.f;
  float* out = samples_.data() + span.first;
  WalkEnvelope(noise.envelope, span.count, frequency_, noise.amplitude,
               [&](std::size_t n, float gain) {
                 low += share * (source.Next() - low);
                 out[n] += gain * low * makeUp;
                 share += shareStep;
                 makeUp += makeUpStep;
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

std::shared_ptr<AudioClip> ClipBuilder::Build(std::string name) {
  for (float& sample : samples_) sample = Mathf::Clamp(sample, -1.f, 1.f);
  return AudioClip::FromSamples(std::move(name), std::move(samples_), frequency_);
}

}  // namespace vex
