#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/visuals/light.hpp"

namespace vex {

// The vehicle's lights manager: the list of the vehicle's lamps.
class TORV_Lights : public TORV_Component {
 public:
  ~TORV_Lights() override;

  // Appends the lamp unless it is listed already.
  void RegisterLight(TORV_Light* light);
  // Every listed low and high beam lamp, in list order.
  std::vector<TORV_Light*> GetHeadlights();

  std::vector<Ref<TORV_Light>> allLights;
  bool hasTailLights = false;
};

}  // namespace vex
