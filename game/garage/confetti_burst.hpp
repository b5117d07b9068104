#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/particle_system.hpp"

namespace vex {

// One piece of the workshop's confetti pool: each time its object is shown it throws one burst
// of particles, and once the last of them has landed it hides its object again, which frees the
// piece for the next upgrade.
class ConfettiBurst : public Behaviour {
 public:
  Ref<ParticleSystem> particles;
  int burstCount = 40;  // particles thrown at once as the piece is shown

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace vex
