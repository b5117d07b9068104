/*
 * Hands out a car's optional add-ons from one slot each, filling an empty slot on demand. Add-ons
 * arrive through a setter, a direct write to the slot or a search among the direct children, and
 * the getters share one cached lookup. That lookup also remembers, per slot, the hierarchy version
 * of its last failed search, so asking again for an absent add-on costs a comparison instead of a
 * search.
 */
#include "game/vehicle/powertrain/other_addons.hpp"

#include "engine/core/transform.hpp"
#include "game/vehicle/addons/exhausts.hpp"
#include "game/vehicle/addons/fuel_tank.hpp"
#include "game/vehicle/addons/limiter.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/vehicle_camera_points.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle/trailer/trailer_attacher.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"

namespace vex {

TORV_OtherAddons::TORV_OtherAddons() = default;
TORV_OtherAddons::TORV_OtherAddons(const TORV_OtherAddons& other) = default;
TORV_OtherAddons::~TORV_OtherAddons() = default;

bool TORV_OtherAddons::RegisterInto(TORV_MainComponent& car) {
  car.otherAddons = this;
  return true;
}

// Searches only when the slot is empty and the hierarchy has changed since the last miss. A miss
// at version 7 is stored as 7: calls return null at once while the version stays 7, and the first
// call at version 8 searches again. `which` must belong to the same add-on as `slot`, or one
// add-on's miss would hold back the search for another.
template <class T>
T* TORV_OtherAddons::Cached(Ref<T>& slot, Slot which) {
  if (slot) return slot.Get();
  const std::uint64_t now = Transform::HierarchyVersion();
  if (missedAsOf_[which] == now) return nullptr;
  slot = TORV_ComponentSearch::FindInDirectChildren<T>(GetTransform());
  // Only a miss is stamped; a hit is remembered by the slot itself.
  if (!slot) missedAsOf_[which] = now;
  return slot.Get();
}

TORV_BodyTilt* TORV_OtherAddons::GetBodyTilt() {
  return Cached(bodyTilt, kBodyTilt);
}
TORV_Nos* TORV_OtherAddons::GetNos() {
  return Cached(nitro, kNos);
}
TORV_Exhausts* TORV_OtherAddons::GetExhausts() {
  return Cached(exhausts, kExhausts);
}
TORV_TrailerAttacher* TORV_OtherAddons::GetTrailerAttacher() {
  return Cached(trailerAttacher, kTrailerAttacher);
}
TORV_Limiter* TORV_OtherAddons::GetLimiter() {
  return Cached(limiter, kLimiter);
}
TORV_FuelTank* TORV_OtherAddons::GetFuelTank() {
  return Cached(fuelTank, kFuelTank);
}

// Setting null empties the slot but does not bar the add-on: a later getter call can search and
// fill it again.
void TORV_OtherAddons::SetNos(TORV_Nos* add) {
  nitro = add;
}
void TORV_OtherAddons::SetExhausts(TORV_Exhausts* add) {
  exhausts = add;
}
void TORV_OtherAddons::SetTrailerAttacher(TORV_TrailerAttacher* add) {
  trailerAttacher = add;
}
void TORV_OtherAddons::SetLimiter(TORV_Limiter* add) {
  limiter = add;
}
void TORV_OtherAddons::SetFuelTank(TORV_FuelTank* add) {
  fuelTank = add;
}

TORV_Dashboard* TORV_OtherAddons::GetDashboard() {
  return Cached(dashboard, kDashboard);
}

void TORV_OtherAddons::SetDashboard(TORV_Dashboard* component) {
  dashboard = component;
}

TORV_WheelBlur* TORV_OtherAddons::GetWheelBlur() {
  return Cached(wheelBlur, kWheelBlur);
}

void TORV_OtherAddons::SetWheelBlur(TORV_WheelBlur* component) {
  wheelBlur = component;
}

TORV_VehicleCameraPoints* TORV_OtherAddons::GetCameraPoints() {
  return Cached(cameraPoints, kCameraPoints);
}
void TORV_OtherAddons::SetCameraPoints(TORV_VehicleCameraPoints* component) {
  cameraPoints = component;
}
TORV_AI* TORV_OtherAddons::GetAI() {
  return Cached(aiDriver, kAI);
}
void TORV_OtherAddons::SetAI(TORV_AI* component) {
  aiDriver = component;
}
TORV_Recorder* TORV_OtherAddons::GetRecorder() {
  return Cached(recorder, kRecorder);
}
void TORV_OtherAddons::SetRecorder(TORV_Recorder* component) {
  recorder = component;
}

}  // namespace vex
