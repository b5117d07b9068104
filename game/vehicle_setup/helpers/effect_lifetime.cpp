/*
 * Ends effects after a set time or on request, and removes their objects by delayed destruction.
 */
#include "game/vehicle_setup/helpers/effect_lifetime.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"

namespace vex {

void EffectLifetime::Start() {
  startTime = Time::ScaledTime();
}

void EffectLifetime::Update() {
  if (!manualStop && alive && Time::ScaledTime() >= startTime + lifetime) Stop();
}

void EffectLifetime::Stop() {
  // Cleared first so that Update does not stop the effect again while the object waits to be
  // destroyed.
  alive = false;
  for (const Ref<GameObject>& effect : effects) {
    if (GameObject* object = effect.Get()) {
      if (ParticleSystem* particles = object->GetComponent<ParticleSystem>()) particles->Stop();
    }
  }
  if (destroyAfterStop) Object::Destroy(&GetGameObject(), kDestroyDelay);
}

void TimedDestroy::Start() {
  // A delay of 0 means keep the object, not destroy it at once.
  if (delay != 0.f) Object::Destroy(&GetGameObject(), delay);
}

}  // namespace vex
