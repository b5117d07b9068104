#pragma once

namespace vex {

// What the level-complete panel asks of the end-of-run car pop-up: announce a car the player
// can now afford, or suggest upgrading the car just raced. Each answers whether it showed.
class CarAvailability {
 public:
  virtual ~CarAvailability() = default;
  virtual bool CheckNewCarAvailable() = 0;
  virtual bool CheckUpgradeSuggestion() = 0;
};

}  // namespace vex
