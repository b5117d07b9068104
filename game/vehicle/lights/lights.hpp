#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/lights/light.hpp"

namespace vex {

// The vehicle's light switches (low and high beams, left, right and hazard indicators) and the
// states it takes from the vehicle every frame (braking, reversing), and the list of its lamps.
// The indicators blink once a second, lit for the first half.
class TORV_Lights : public TORV_Component {
 public:
  // Adds a lamp of this vehicle (once); a tail lamp means the brake lamps need not glow as tail
  // lamps.
  void RegisterLight(TORV_Light* light);
  // The head lamps, low and high beams, in the order they registered.
  std::vector<TORV_Light*> GetHeadlights() const;
  bool IndicatorLit() const { return indicatorTimer < 0.5f; }
  void ResetState() override { indicatorTimer = 0.f; }

  std::vector<Ref<TORV_Light>> allLights;
  bool lowBeamHeadLightsOn = false;
  bool highBeamHeadLightsOn = false;
  bool brakeLightsOn = false;
  bool reverseLightsOn = false;
  bool indicatorsLeft = false;
  bool indicatorsRight = false;
  bool indicatorsAll = false;
  float indicatorTimer = 0.f;
  bool hasTailLights = false;
  bool highBeamNeedsLowBeam = false;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Update() override;

 private:
  void RemoveMissingLights();
  void UpdateIndicatorTimer();
};

}  // namespace vex
