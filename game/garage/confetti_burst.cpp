/*
 * Enabling the object restarts its particles from empty with one burst; Update hides it once none
 * live, or when no system is set.
 */
#include "game/garage/confetti_burst.hpp"

#include "engine/core/game_object.hpp"

namespace vex {

void ConfettiBurst::OnEnable() {
  if (ParticleSystem* system = particles.Get()) {
    system->Clear();
    system->Play();
    system->Emit(burstCount);
  }
}

void ConfettiBurst::Update() {
  const ParticleSystem* system = particles.Get();
  if (!system || !system->IsAlive()) GetGameObject().SetActive(false);
}

}  // namespace vex
