#pragma once

#include <vector>

#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_Exhaust;

// The list of the vehicle's exhaust pipes, for its sound.
class TORV_Exhausts : public TORV_Component {
 public:
  // Every exhaust under the vehicle, inactive ones too; kept in `exhausts` and returned.
  const std::vector<Ref<TORV_Exhaust>>& GetAllExhausts();

  std::vector<Ref<TORV_Exhaust>> exhausts;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
