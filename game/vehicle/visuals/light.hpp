#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/render/light.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// One lamp of the vehicle: an engine light, registered with the vehicle's lights manager.
class TORV_Light : public TORV_Component {
 public:
  // What the lamp is: its type decides when it lights. (Nested: the engine's LightType is the
  // kind of light source.)
  enum class LightType {
    Headlight_LowBeam,
    Headlight_HighBeam,
    Brakelight,
    Taillight,
    Reverselight,
    IndicatorLeftLight,
    IndicatorRightLight
  };

  // `lightSource`, fetched from the same object when empty.
  Light* LightSource();
  Color GetLightColor();
  void SetLightColor(const Color& color);

  Ref<Light> lightSource;
  LightType lightType = LightType::Headlight_LowBeam;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
