#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/particle_system.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/core/wheel_collider.hpp"

namespace vex {

// The ground-dust systems of one wheel, one per ground material in the ground table's order.
struct WheelParticles {
  Ref<TORV_WheelCollider> wheelCollider;
  std::vector<Ref<ParticleSystem>> allWheelParticles;
};

// The vehicle's wheel effects: one entry per wheel, in wheel order.
class TORV_Particles : public TORV_Component {
 public:
  ~TORV_Particles() override;

  std::vector<WheelParticles> wheelParticles;
};

}  // namespace vex
