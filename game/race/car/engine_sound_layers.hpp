#pragma once

#include <random>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/race/car/player_drivetrain.hpp"
#include "game/race/presentation/smoothed_value.hpp"

namespace vex {

// The engine of a car as three looping layers (throttle, high, low) whose pitch and volume
// follow the engine speed and the throttle. Cars shown in the launch, home and display scenes
// stay silent: there it switches itself off at its first frame.
class EngineSoundLayers : public Behaviour {
 public:
  static constexpr float kEffectsOnFrom = 0.05f;
  static constexpr float kThrottleSmoothing = 0.2f;

  // One layer: its source and its pitch and volume at idle and at the maximum engine speed.
  struct Layer {
    Ref<AudioSource> source;
    float idlePitch = 1;
    float maxPitch = 2;
    float idleVolume = 0.5f;
    float maxVolume = 1;
  };

  // Set on the car model.
  Layer throttleLayer;
  Layer highLayer;
  Layer lowLayer;
  float jitterAmplitude = 10;

  float SmoothedThrottle() const { return smoothedThrottle_; }
  // Stops the three layers for good: the run is over and its results are up.
  void Silence();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReadEffectsVolume();
  void Step();
  void StopLayers();

  PlayerDrivetrain* engine_ = nullptr;  // on the same object, lives as long as it
  // The jitter's own numbers: the engine's sound never moves the game's random numbers, which
  // decide the traffic of a seeded run.
  std::minstd_rand jitter_;
  std::uniform_real_distribution<float> jitterSpread_{-1.f, 1.f};
  SmoothedValue throttleSmoother_;
  float smoothedThrottle_ = 0;
  float speedA_ = 0;
  float speedB_ = 0;
  float effectsVolume_ = 1;
  bool effectsOn_ = true;
  bool switchedOff_ = false;
  ListenerId effectsListener_;
};

}  // namespace vex
