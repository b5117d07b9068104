#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// Lets only the sound above a cutoff through (a horn heard through the body).
class AudioHighPassFilter final : public Behaviour {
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

// Lets only the sound below a cutoff through (the engine heard from inside the car).
class AudioLowPassFilter final : public Behaviour {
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

}  // namespace vex
