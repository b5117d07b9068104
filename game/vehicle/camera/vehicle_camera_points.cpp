/*
 * Registers the camera points with the vehicle's add-ons container and finds the hood and wheel
 * points on first use, caching both in handles.
 */
#include "game/vehicle/camera/vehicle_camera_points.hpp"

#include "engine/core/game_object.hpp"
#include "game/vehicle/camera/hood_camera.hpp"
#include "game/vehicle/camera/wheel_camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"

namespace vex {

TORV_VehicleCameraPoints::TORV_VehicleCameraPoints() = default;
TORV_VehicleCameraPoints::TORV_VehicleCameraPoints(const TORV_VehicleCameraPoints& other) = default;
TORV_VehicleCameraPoints::~TORV_VehicleCameraPoints() = default;

bool TORV_VehicleCameraPoints::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  // Without an add-ons container there is no slot to fill, and the caller is told so by false.
  if (!addons) return false;
  addons->cameraPoints = this;
  return true;
}

TORV_HoodCamera* TORV_VehicleCameraPoints::HoodCamera() {
  // Only a found point is cached: while there is none, each call searches the children again.
  if (!hoodCamera) hoodCamera = GetGameObject().GetComponentInChildren<TORV_HoodCamera>(true);
  return hoodCamera.Get();
}

TORV_WheelCamera* TORV_VehicleCameraPoints::WheelCamera() {
  if (!wheelCamera) wheelCamera = GetGameObject().GetComponentInChildren<TORV_WheelCamera>(true);
  return wheelCamera.Get();
}

}  // namespace vex
