#pragma once

#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// The container of a vehicle's axles (one child object per axle).
class TORV_Axles : public TORV_Component {
 public:
  // The axles; while the list is empty it is filled with every axle under the container
  // (inactive ones included).
  TORV_AxleList& AxleList() {
    if (axleList.empty()) FillAxleList();
    return axleList;
  }
  void SetAxleList(TORV_AxleList list) { axleList = std::move(list); }

  TORV_AxleList axleList;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;

 private:
  void FillAxleList();
};

}  // namespace vex
