#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// A filter on the sources of its object: a cutoff frequency (at least 10 Hz) and a resonance
// (at least 1). One of each kind per object.
class AudioPassFilter : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }
  float CutoffFrequency() const { return cutoff_; }
  void SetCutoffFrequency(float hertz) { cutoff_ = hertz < 10.f ? 10.f : hertz; }
  float ResonanceQ() const { return resonance_; }
  void SetResonanceQ(float q) { resonance_ = q < 1.f ? 1.f : q; }

 private:
  float cutoff_ = 5000.f;
  float resonance_ = 1.f;
};

// Lets only the sound above the cutoff through (a horn heard through the body).
class AudioHighPassFilter final : public AudioPassFilter {};

// Lets only the sound below the cutoff through (the engine heard from inside the car).
class AudioLowPassFilter final : public AudioPassFilter {};

}  // namespace vex
