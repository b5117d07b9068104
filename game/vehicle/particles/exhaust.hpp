#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// One exhaust pipe: smoke at low speed that thickens with the throttle, and pop flames with a
// flickering light when the throttle is lifted high in the rev range (or all the while nitro
// fires), whose flare dims with the view angle and distance. The smoke is the particle system on
// this object; the flame system is optional.
class TORV_Exhaust : public TORV_Component {
 public:
  bool flameOnCutOff = false;
  Ref<ParticleSystem> smokeParticles;
  Ref<ParticleSystem> flameParticles;
  Ref<Light> flameLight;
  Ref<LensFlare> lensFlare;
  float flareBrightness = 1.f;
  float finalFlareBrightness = 0.f;
  float flameTime = 0.f;
  Color flameColor = Color::Red();
  Color boostFlameColor = Color::Blue();
  float minEmission = 5.f;
  float maxEmission = 20.f;
  float minSize = 1.f;
  float maxSize = 4.f;
  float minSpeed = 0.1f;
  float maxSpeed = 1.f;
  // The flame burned this frame (the vehicle's audio pops with it).
  bool popping = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateSmoke(const TORV_CarController& car, bool running);
  void UpdateFlame(const TORV_CarController& car, bool running);
  void UpdateLensFlare();
  void SetFlame(bool on);
};

}  // namespace vex
