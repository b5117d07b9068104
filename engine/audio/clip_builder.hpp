#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vex {

class AudioClip;

// Draws a synthesised sound into mono samples before it becomes a clip: notes of a few harmonics
// and bursts of filtered noise, each under its own envelope, mixed where they fall. A note reads
// one wave of its harmonics summed and an envelope falls by a running product, rather than a sine
// per harmonic and an exponential per sample, so that the game's sounds cost a few milliseconds
// to make at start.
class ClipBuilder {
 public:
  // How a sound swells and dies: a linear rise over `attack` seconds and, from its start, an
  // exponential fall with the time constant `decay` (0 holds it level), and a linear fade over
  // its last `release` seconds so that it never stops on a click. A held loop sets them all 0.
  struct Envelope {
    float attack = 0.002f;
    float decay = 0.f;
    float release = 0.005f;
  };
  // A note `start` seconds in: its pitch slides from `hertz` to `endHertz` (0 keeps it); the
  // k-th partial is harmonic k+1 at that share of `amplitude` (none: a pure tone).
  struct Note {
    float start = 0.f;
    float seconds = 0.1f;
    float hertz = 440.f;
    float endHertz = 0.f;
    float amplitude = 0.5f;
    std::span<const float> partials = {};
    Envelope envelope = {};
  };
  // White noise through a one-pole low-pass whose corner moves from `cutoff` to `endCutoff`
  // (0 keeps it): the lower the corner, the duller the rush.
  struct Noise {
    float start = 0.f;
    float seconds = 0.1f;
    float amplitude = 0.5f;
    float cutoff = 4000.f;
    float endCutoff = 0.f;
    std::uint32_t seed = 1;
    Envelope envelope = {};
  };

  // A silent clip-to-be of `seconds`.
  explicit ClipBuilder(float seconds, int frequency = 22050);

  // Mixes a sound in; whatever falls past the end is cut, under the release fade.
  ClipBuilder& Add(const Note& note);
  ClipBuilder& Add(const Noise& noise);
  // Blends the last `seconds` into the first ones and drops them, so that the clip loops without
  // a seam: the sample after the last one is then the one the sound itself would have had next.
  // Whole periods of a tone pass through unchanged.
  ClipBuilder& MakeSeamless(float seconds);
  // Scales the samples so that the loudest one is `peak` (silence stays silent).
  ClipBuilder& Normalize(float peak);

  const std::vector<float>& Samples() const { return samples_; }
  // The clip of the samples, clamped to -1..1; they move into it, leaving the builder empty.
  std::shared_ptr<AudioClip> Build(std::string name);

 private:
  // The samples a sound covers, cut to the clip's end.
  struct Span {
    std::size_t first;
    std::size_t count;
  };
  Span Cover(float start, float seconds) const;

  int frequency_;
  std::vector<float> samples_;
};

}  // namespace vex
