#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_CinematicCamera;

// Holds the cinematic camera above it at its own field of view (an animated shot moves this one).
class TORV_CinematicFov : public TORV_GenericComponent {
 public:
  Ref<TORV_CinematicCamera> cinematicCamera;
  float fieldOfView = 30.f;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace vex
