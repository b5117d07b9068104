#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class CarPhysics;

// The sound of a physical car: three engine layers following the rpm, wind following the speed,
// one-shot shift, throttle-lift and impact sounds, and rolling and skid sounds chosen by the
// ground surface the wheels report. Every volume carries the player's sound-effect level. It
// stays silent until SetAudioEnabled(true).
class CarAudio : public Behaviour {
 public:
  // Ground surface layers with sounds of their own.
  static constexpr int kRoadLayer = 23;
  static constexpr int kMarkingLayer = 24;
  static constexpr int kGravelLayer = 25;

  void SetAudioEnabled(bool on);
  bool AudioEnabled() const { return enabled_; }
  void RefreshVolume();
  float MasterFactor() const { return masterVolume_ * engineVolume; }
  // Called by the car before its first frame.
  void HookUp();
  // Called by the car once per live physics step.
  void Step(float dt);
  // One wheel's report for this step.
  void OnWheelSlip(int surfaceLayer, float slipAmount, float wheelRpm);

  float engineVolume = 1.0f;
  float surfaceVolume = 1.0f;
  float impactVolume = 1.0f;
  struct EngineLayer {
    Ref<AudioSource> source;
    float topPitch = 2.0f;
    float idlePitch = 1.0f;
    float topVolume = 1.0f;
    float idleVolume = 0.5f;
  };
  EngineLayer layerC;  // optional; also follows the throttle
  EngineLayer layerB;  // fades out as the rpm rises
  EngineLayer layerA;
  Ref<AudioSource> shift;
  float shiftPitch = 1.0f;
  float shiftVolume = 1.0f;
  Ref<AudioSource> throttleLiftSound;
  float liftPitch = 1.0f;
  float liftVolume = 1.0f;
  Ref<AudioSource> rollingRoad;
  float rollingRoadVolume = 1.0f;
  Ref<AudioSource> rollingMarking;
  float rollingMarkingVolume = 1.0f;
  Ref<AudioSource> rollingGravel;
  float rollingGravelVolume = 1.0f;
  Ref<AudioSource> skidMarking;
  float skidMarkingVolume = 1.0f;
  Ref<AudioSource> skidRoadAndGravel;
  float skidRoadAndGravelVolume = 1.0f;
  Ref<AudioSource> impact;
  float impactVolumeFactor = 1.0f;
  Ref<AudioSource> wind;
  float windTopSpeed = 200.0f;
  float windLowSpeed = 40.0f;
  float windTopVolume = 1.0f;
  float windLowVolume = 0.0f;
  float windTopPitch = 1.5f;
  float windLowPitch = 0.8f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct SurfaceSums {
    float count = 0.0f;
    float slip = 0.0f;
    float rpm = 0.0f;
  };
  void EngineSound();
  void SurfaceSounds();
  void Rolling(AudioSource* source, float volume, const SurfaceSums& sums, float divisor);
  void PlayShift();
  void PlayThrottleLift();
  void PlayImpact();
  static void Keep(AudioSource* source, bool on);

  Ref<CarPhysics> owner_;
  float speed_ = 0.0f;
  bool enabled_ = false;
  float masterVolume_ = 1.0f;
  SurfaceSums road_;
  SurfaceSums marking_;
  SurfaceSums gravel_;
  ListenerId levelListener_;
};

}  // namespace vex
