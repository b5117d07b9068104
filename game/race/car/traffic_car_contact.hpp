#pragma once

#include "engine/core/ref.hpp"
#include "game/race/car/traffic_contact.hpp"
#include "game/race/traffic/traffic_car.hpp"

namespace vex {

class Collider;

// The player car's view of a traffic car of the run: one per traffic car, made the first time
// the car is touched and kept for the process.
class TrafficCarContact final : public ITrafficContact {
 public:
  // The contact of the traffic car that owns `collider` (body or overtake zone), or nothing.
  static TrafficCarContact* Find(const Collider& collider);

  explicit TrafficCarContact(TrafficCar& car) : car_(&car) {}
  TrafficCar* Car() const { return car_.Get(); }

  int CarId() const override { return car_->carId; }
  float Mass() const override { return car_->GetMass(); }
  float Speed() const override { return car_->GetSpeed(); }
  Vector3 Velocity() const override { return car_->Velocity(); }
  float BodyYaw() const override { return car_->BodyYaw(); }
  Transform* Body() const override { return car_->body.Get(); }
  float Width() const override { return car_->Width(); }
  float Height() const override { return car_->Height(); }
  bool IsOncoming() const override { return car_->IsOncoming(); }
  // A driving car belongs to a road segment; one that was switched off has none until the
  // traffic takes it out of its pool again. So a parked, switched-off car reads one way, and
  // the same car pooled or spawned anew reads another.
  int SpawnGeneration() const override;
  Transform& Root() override { return car_->GetTransform(); }
  void SetDriving(bool driving) override { car_->SetEnabled(driving); }
  void OnSideContact(float push, float distance, int direction) override {
    car_->OnSideContact(push, distance, direction, 0);
  }
  void ForceStop() override { car_->ForceStop(); }
  float BumpFromBehind(float speed) override { return car_->BumpFromBehind(speed); }
  void AttachPusher(float speed, IPusher& pusher) override { car_->AttachPusher(speed, pusher); }
  float ChainLength() const override { return car_->ChainLength(); }
  float ChainMass() const override { return car_->ChainMass(); }
  void MakeWay() override { car_->MakeWay(); }

 private:
  Ref<TrafficCar> car_;
};

}  // namespace vex
