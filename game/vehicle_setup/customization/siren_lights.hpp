#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/light.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// Flashes a siren's two sets of lights in ticks of 1/20 s, one tick in three lit: set A in
// even seconds, set B in odd ones. Off, both fade out.
class TORV_SirenLights : public TORV_Component {
 public:
  enum class SirenMode { Off, On };

  // The share of the way to its target a light's intensity moves per second of frame time.
  static constexpr float kFadeRate = 50.f;
  static constexpr float kTicksPerSecond = 20.f;

  void SetMode(SirenMode value) { mode = value; }

  SirenMode mode = SirenMode::Off;
  std::vector<Ref<Light>> lightsA;
  std::vector<Ref<Light>> lightsB;

 protected:
  void Update() override;
};

}  // namespace vex
