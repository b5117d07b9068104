#include "game/vehicle/powertrain/other_addons.hpp"

#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/camera/vehicle_camera_points.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/main_component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"

namespace vex {
namespace {

template <class T>
T* Found(Ref<T>& slot, Transform& container) {
  if (!slot) slot = TORV_ComponentSearch::FindInDirectChildren<T>(container);
  return slot.Get();
}

}  // namespace

TORV_OtherAddons::TORV_OtherAddons() = default;
TORV_OtherAddons::TORV_OtherAddons(const TORV_OtherAddons& other) = default;
TORV_OtherAddons::~TORV_OtherAddons() = default;

bool TORV_OtherAddons::RegisterInto(TORV_MainComponent& car) {
  car.otherAddons = this;
  return true;
}

TORV_BodyTilt* TORV_OtherAddons::GetBodyTilt() {
  return Found(bodyTilt, GetTransform());
}

TORV_Dashboard* TORV_OtherAddons::GetDashboard() {
  return Found(dashboard, GetTransform());
}

void TORV_OtherAddons::SetDashboard(TORV_Dashboard* component) {
  dashboard = component;
}

TORV_WheelBlur* TORV_OtherAddons::GetWheelBlur() {
  return Found(wheelBlur, GetTransform());
}

void TORV_OtherAddons::SetWheelBlur(TORV_WheelBlur* component) {
  wheelBlur = component;
}

TORV_VehicleCameraPoints* TORV_OtherAddons::GetCameraPoints() {
  return Found(cameraPoints, GetTransform());
}

void TORV_OtherAddons::SetCameraPoints(TORV_VehicleCameraPoints* component) {
  cameraPoints = component;
}

TORV_AI* TORV_OtherAddons::GetAI() {
  return Found(aiDriver, GetTransform());
}

void TORV_OtherAddons::SetAI(TORV_AI* component) {
  aiDriver = component;
}

TORV_Recorder* TORV_OtherAddons::GetRecorder() {
  return Found(recorder, GetTransform());
}

void TORV_OtherAddons::SetRecorder(TORV_Recorder* component) {
  recorder = component;
}

}  // namespace vex
