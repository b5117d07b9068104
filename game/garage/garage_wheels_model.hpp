#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/garage/workshop_links.hpp"

namespace vex {

class CarRecord;
class Transform;

// The companion wheels model of a garage car: shows the car's stance while the player tunes it,
// the ride height as the body's drop from where it rests and each axle's camber as a tilt and a
// sideways shift of its two wheels.
class GarageWheelsModel : public Behaviour, public WorkshopWheels {
 public:
  static constexpr float kRideHeightScale = 0.001f;
  static constexpr float kCamberShift = 0.003f;

  Ref<Transform> body;
  Ref<Transform> frontWheelA;
  Ref<Transform> frontWheelB;
  Ref<Transform> rearWheelA;
  Ref<Transform> rearWheelB;

  // The record's ride height and cambers.
  void Apply(const CarRecord& record) override;
  void SetRideHeight(int height) override;
  void SetFrontCamber(float camber) override;
  void SetRearCamber(float camber) override;

 protected:
  void Awake() override;

 private:
  Vector3 restPosition_;
};

}  // namespace vex
