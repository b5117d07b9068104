/*
 * Runs particle systems on the CPU. Enabled systems are in one list, and ParticleSimulation calls
 * Simulate on each of them every frame, which ages and moves particles, removes the expired, emits
 * new ones and advances the play time. Play, Stop and Pause only set the flags and counters that
 * Simulate reads, on one system or its whole subtree.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"

namespace vex {
namespace {

// Raw pointers to enabled components: each one leaves in its OnDisable.
std::vector<ParticleSystem*>& Live() {
  static std::vector<ParticleSystem*>* live = [] {
    auto* created = new std::vector<ParticleSystem*>();  // outlives static teardown
    StaticState::RegisterReset([] { live->clear(); });
    return created;
  }();
  return *live;
}

// Ages every live particle system once per frame, with the tweens and animators.
class ParticleSimulation final : public EngineSystem {
 public:
  void OnAnimate(float dt, float unscaledDt) override {
    // Simulate must not enable or disable particle systems, since that would change the list
    // during this loop.
    for (ParticleSystem* system : Live()) system->Simulate(dt, unscaledDt);
  }
};

}  // namespace

template <class Act>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Act act) {
  if (!withChildren) {
    act(*this);
    return;
  }
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    act(*system);
}

void ParticleSystem::Awake() {
  // Emit stays within maxParticles, so the array does not grow while playing unless that limit is
  // raised later.
  particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
  Live().push_back(this);
  EngineSystems::Get<ParticleSimulation>();
  // awakePlayed_ limits this to the first enabling; later ones go on from the state OnDisable left
  // untouched.
  if (main.playOnAwake && !awakePlayed_) {
    awakePlayed_ = true;
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  std::erase(Live(), this);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    // The time restarts only from a stop, so Play on a paused system resumes where it was.
    if (!system.playing_) system.time_ = 0.f;
    system.playing_ = true;
    system.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
    system.playing_ = false;
    system.paused_ = false;
    // Drops the fraction of a particle still owed, so it does not carry over into the next Play.
    system.pendingEmission_ = 0.f;
    if (behavior == StopBehavior::StopEmittingAndClear) system.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    if (system.playing_) system.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Picks a direction in a cone around the object's z axis. The low 24 bits give a number from 0 up
// to but not including 1: with an angle of 30, a draw of 0.5 tilts by 15 degrees, and the second
// draw turns that around the axis.
Vector3 ParticleSystem::EmitDirection() {
  // xorshift: cheap, and the spread of smoke does not draw from the game's random numbers.
  const auto next = [this] {
    spread_ ^= spread_ << 13;
    spread_ ^= spread_ >> 17;
    spread_ ^= spread_ << 5;
    return static_cast<float>(spread_ & 0xffffff) / static_cast<float>(0x1000000);
  };
  const float tilt = Mathf::Clamp(shape.angle, 0.f, 180.f) * Mathf::Deg2Rad * next();
  const float turn = 2.f * Mathf::kPi * next();
  const Vector3 local{std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn),
                      std::cos(tilt)};
  return GetTransform().GetRotation() * local;
}

void ParticleSystem::Emit(int count) {
  // With 95 of 100 particles alive, a request for 10 adds 5. If the limit was lowered below the
  // living count, room is negative and nothing is added.
  const int room = std::max(main.maxParticles, 0) - ParticleCount();
  const Vector3 origin = GetTransform().GetPosition();
  for (int i = 0; i < std::min(count, room); ++i) {
    particles_.push_back({origin, EmitDirection() * main.startSpeed, main.startLifetime});
  }
}

void ParticleSystem::Simulate(float scaledDelta, float unscaledDelta) {
  // Stopped and empty (a pooled burst between hits): nothing to age or emit.
  if (paused_ || (!playing_ && particles_.empty())) return;
  const float dt = (main.useUnscaledTime ? unscaledDelta : scaledDelta) * main.simulationSpeed;
  if (dt <= 0.f) return;
  // Ageing comes before emission, so new particles start this frame at the origin with their full
  // lifetime.
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= dt;
    particle.position += particle.velocity * dt;
  }
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.remainingLifetime <= 0.f; });
  // A stopped system gets this far while its last particles fade out.
  if (!playing_) return;
  if (emission.enabled) {
    // Carries fractions between frames: a rate of 10 with steps of 0.016 adds 0.16 each time, so
    // the seventh step emits one and keeps 0.12. Whole particles that find no room are not owed
    // later.
    pendingEmission_ += std::max(emission.rateOverTime, 0.f) * dt;
    const int whole = static_cast<int>(std::floor(pendingEmission_));
    pendingEmission_ -= static_cast<float>(whole);
    Emit(whole);
  }
  time_ += dt;
  if (time_ >= main.duration) {
    if (main.loop) {
      // Keeps the overshoot, so 5.1 of 5 seconds continues at 0.1; a duration of 0 is kept away
      // from fmod, which would give NaN.
      time_ = main.duration > 0.f ? std::fmod(time_, main.duration) : 0.f;
    } else {
      playing_ = false;
      time_ = main.duration;
    }
  }
}

}  // namespace vex
