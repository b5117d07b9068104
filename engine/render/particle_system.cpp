#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"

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
  ages_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

void ParticleSystem::OnEnable() {
  Live().push_back(this);
  EngineSystems::Get<ParticleSimulation>();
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
    if (!system.playing_) system.time_ = 0.f;
    system.playing_ = true;
    system.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) {
    system.playing_ = false;
    system.paused_ = false;
    system.pendingEmission_ = 0.f;
    if (behavior == StopBehavior::StopEmittingAndClear) system.ages_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
    if (system.playing_) system.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.ages_.clear(); });
}

void ParticleSystem::Emit(int count) {
  const int room = std::max(main.maxParticles, 0) - ParticleCount();
  for (int i = 0; i < std::min(count, room); ++i) ages_.push_back(main.startLifetime);
}

void ParticleSystem::Simulate(float scaledDelta, float unscaledDelta) {
  if (paused_) return;
  const float dt = (main.useUnscaledTime ? unscaledDelta : scaledDelta) * main.simulationSpeed;
  if (dt <= 0.f) return;
  for (float& age : ages_) age -= dt;
  std::erase_if(ages_, [](float age) { return age <= 0.f; });
  if (!playing_) return;
  if (emission.enabled) {
    pendingEmission_ += std::max(emission.rateOverTime, 0.f) * dt;
    const int whole = static_cast<int>(std::floor(pendingEmission_));
    pendingEmission_ -= static_cast<float>(whole);
    Emit(whole);
  }
  time_ += dt;
  if (time_ >= main.duration) {
    if (main.loop) {
      time_ = main.duration > 0.f ? std::fmod(time_, main.duration) : 0.f;
    } else {
      playing_ = false;
      time_ = main.duration;
    }
  }
}

}  // namespace vex
