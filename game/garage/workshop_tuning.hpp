#pragma once

namespace vex {

class CarWorkShopUi;

// The workshop's tuning buttons: the gear ratio, the ride height and the front and rear
// cambers, each a step at a time within its limits. A step clicks, goes to the shown car, its
// record and its wheels, and redraws the workshop.
class WorkshopTuning {
 public:
  explicit WorkshopTuning(CarWorkShopUi& shop) : shop_(shop) {}

  void DecreaseGearRatio();
  void IncreaseGearRatio();
  void DecreaseRideHeight();
  void IncreaseRideHeight();
  void DecreaseFrontCamber();
  void IncreaseFrontCamber();
  void DecreaseRearCamber();
  void IncreaseRearCamber();

 private:
  CarWorkShopUi& shop_;
};

}  // namespace vex
