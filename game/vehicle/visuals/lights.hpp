#pragma once

#include <vector>

#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_Light;

// The vehicle's lights manager: the list of its lamps, in the order they registered.
class TORV_Lights : public TORV_Component {
 public:
  // Adds the lamp unless it is listed already.
  void RegisterLight(TORV_Light* light);

  std::vector<Ref<TORV_Light>> allLights;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
