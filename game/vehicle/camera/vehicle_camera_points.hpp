#pragma once

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class TORV_HoodCamera;
class TORV_WheelCamera;

// Quick access to a vehicle's two camera points, held in the add-ons container.
class TORV_VehicleCameraPoints : public TORV_Component {
 public:
  TORV_VehicleCameraPoints();
  // Defined where the points' types are complete: copying a handle needs them.
  TORV_VehicleCameraPoints(const TORV_VehicleCameraPoints& other);
  ~TORV_VehicleCameraPoints() override;

  // The cached point, else the first one among this object's children (inactive ones
  // included); none when there is none.
  TORV_HoodCamera* HoodCamera();
  TORV_WheelCamera* WheelCamera();

  Ref<TORV_HoodCamera> hoodCamera;
  Ref<TORV_WheelCamera> wheelCamera;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
