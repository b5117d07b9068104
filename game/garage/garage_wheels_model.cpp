/*
 * Poses a car's body and wheels from its tuning values. Awake stores the body's resting place, and
 * later calls set absolute poses from it, so repeating a call does not add up.
 */
#include "game/garage/garage_wheels_model.hpp"

#include "engine/core/transform.hpp"
#include "game/data/progress/car_record.hpp"

namespace vex {
namespace {

void Tilt(Transform* first, Transform* second, float camber) {
  if (!first || !second) return;
  // The two wheels mirror each other: a camber of 10 tilts them by -10 and 10 degrees and shifts
  // them by -0.03 and 0.03. Their local y and z become 0.
  first->SetLocalEulerAngles({0, 0, -camber});
  first->SetLocalPosition({-camber * GarageWheelsModel::kCamberShift, 0, 0});
  second->SetLocalEulerAngles({0, 0, camber});
  second->SetLocalPosition({camber * GarageWheelsModel::kCamberShift, 0, 0});
}

}  // namespace

void GarageWheelsModel::Awake() {
  if (Transform* part = body.Get()) restPosition_ = part->GetLocalPosition();
}

void GarageWheelsModel::Apply(const CarRecord& record) {
  SetRideHeight(record.GetRideHeight());
  SetFrontCamber(record.GetFrontCamber());
  SetRearCamber(record.GetRearCamber());
}

void GarageWheelsModel::SetRideHeight(int height) {
  if (Transform* part = body.Get()) {
    // A height of 50 puts the body 0.05 below its rest; a negative height raises it.
    part->SetLocalPosition(restPosition_ +
                           Vector3{0, -static_cast<float>(height) * kRideHeightScale, 0});
  }
}

void GarageWheelsModel::SetFrontCamber(float camber) {
  Tilt(frontWheelA.Get(), frontWheelB.Get(), camber);
}

void GarageWheelsModel::SetRearCamber(float camber) {
  Tilt(rearWheelA.Get(), rearWheelB.Get(), camber);
}

}  // namespace vex
