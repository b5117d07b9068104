#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// Smoke, sparks, exhaust fire. While playing it emits `rateOverTime` particles per second
// (when emission is on); each lives `startLifetime` seconds. A particle leaves from the
// object's position at `startSpeed` along its forward axis, spread over a cone of
// `shape.angle` degrees, and flies on in world space. Stopping ends the emission only:
// the particles already out live their lives. Particles age on the scaled clock (or real time)
// once per frame; the storage for them is reserved up to `maxParticles`, so emitting does not
// allocate.
class ParticleSystem final : public Behaviour {
 public:
  struct MainModule {
    float duration = 5.f;  // seconds of one cycle; a system that does not loop stops after it
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::White();
    int maxParticles = 1000;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    // Particles per second. The rate's multiplier is this same number.
    float rateOverTime = 10.f;
  };
  struct ShapeModule {
    float angle = 25.f;  // half-angle of the cone the particles leave in, degrees
  };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };
  // One live particle, in world space.
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.f;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;

  ParticleSystem() = default;
  // A copy (an instantiated template) takes the settings, not the particles already out.
  ParticleSystem(const ParticleSystem& other)
      : Behaviour(other), main(other.main), emission(other.emission), shape(other.shape) {}
  ParticleSystem& operator=(const ParticleSystem&) = delete;

  bool IsSingleInstance() const override { return true; }

  // `withChildren` also plays the particle systems below this object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Sends out `count` particles at once (also while stopped).
  void Emit(int count);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && !paused_ && emission.enabled; }
  bool IsPaused() const { return paused_; }
  // Playing, or particles still out.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current cycle.
  float Time() const { return time_; }

  // Ages the particles and emits for one frame of `scaledDelta` (or `unscaledDelta`).
  void Simulate(float scaledDelta, float unscaledDelta);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Act>
  void ForSelfAndChildren(bool withChildren, Act act);

  Vector3 EmitDirection();

  std::vector<Particle> particles_;
  std::uint32_t spread_ = 0x9e3779b9u;  // the system's own spread sequence, apart from the game's
  float pendingEmission_ = 0.f;
  float time_ = 0.f;
  bool playing_ = false;
  bool paused_ = false;
  bool awakePlayed_ = false;
};

}  // namespace vex
