#pragma once

namespace vex {

class CarRecord;
class CarTuning;
class CarWorkShopUi;
class WorkshopWheels;

// The workshop's tuning buttons: the gear ratio, the ride height and the front and rear
// cambers, each a step at a time within its limits. A step clicks, goes to the shown car, its
// record and its wheels, and redraws the workshop.
class WorkshopTuning {
 public:
  // One tuning value: how the shown car's tuning reads and writes it, how its record keeps it
  // and, where the wheels show it, how they do.
  template <class Value>
  struct Setting {
    Value (CarTuning::*read)() const;
    void (CarTuning::*write)(Value);
    void (CarRecord::*store)(Value);
    void (WorkshopWheels::*show)(Value);  // null when the wheels do not show it
  };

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
  // Steps the value by `step` unless it already stands at the limit it moves towards.
  template <class Value>
  void Step(const Setting<Value>& setting, Value step, Value low, Value high);

  CarWorkShopUi& shop_;
};

}  // namespace vex
