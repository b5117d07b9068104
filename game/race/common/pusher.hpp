#pragma once

namespace vex {

// Something that pushes a train of traffic cars from behind. A pushed traffic car keeps its
// pusher and slows it through SetSpeed when the train runs into a slower car ahead.
class IPusher {
 public:
  virtual ~IPusher() = default;

  virtual float GetSpeed() const = 0;      // m/s
  virtual void SetSpeed(float speed) = 0;  // m/s, taken as it is
  virtual float GetMass() const = 0;       // kg
};

}  // namespace vex
