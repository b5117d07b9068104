/*
 * Moves a vehicle into and out of the showroom and runs the door that sends it there. The door's
 * trigger finds the vehicle behind a collider, gets the showroom through Instance and calls
 * EnterShowroom, then stays disarmed while its Update measures how far that vehicle is.
 * ExitShowroom relies on the vehicle that EnterShowroom remembered.
 */
#include "game/vehicle_setup/showroom/customization_showroom.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/static_state.hpp"
#include "engine/physics/collider.hpp"
#include "game/vehicle/camera/camera.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle_setup/api/package_api.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/panel_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"
#include "game/vehicle_setup/showroom/showroom_camera.hpp"

namespace vex {
namespace {

// The kept instance belongs to the world it was found in.
const bool kResetRegistered = [] {
  // The constant exists for this side effect: its initializer registers the reset during static
  // initialization.
  StaticState::RegisterReset([] { TORV_CustomizationShowroom::instance = nullptr; });
  return true;
}();

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
GameObject* ObjectOf(const Ref<T>& component) {
  T* found = component.Get();
  return found ? &found->GetGameObject() : nullptr;
}

}  // namespace

TORV_CustomizationShowroom* TORV_CustomizationShowroom::Instance() {
  // A search that finds nothing is not remembered, so the next call searches again.
  if (!instance) instance = FindObjectOfType<TORV_CustomizationShowroom>();
  return instance.Get();
}

void TORV_CustomizationShowroom::EnterShowroom(TORV_CarController* entering) {
  vehicle = entering;
  SetActive(ObjectOf(vehicleCamera), false);
  SetActive(ObjectOf(showroomCamera), true);
  SetActive(showroomUI.Get(), true);
  inShowroom_ = true;
  // Without a spot the vehicle stays where it stands, but it still loses control below.
  if (const Transform* spot = showroomSpot.Get()) {
    TORV_PackageAPI::TransportVehicle(entering, spot->GetPosition(), spot->GetRotation());
  }
  TORV_PackageAPI::SetControllable(entering, false);
}

void TORV_CustomizationShowroom::ExitShowroom() {
  SetActive(ObjectOf(vehicleCamera), true);
  SetActive(ObjectOf(showroomCamera), false);
  SetActive(showroomUI.Get(), false);
  inShowroom_ = false;
  // The vehicle may be gone by now; the view is switched back either way.
  if (TORV_CarController* leaving = vehicle.Get()) TORV_PackageAPI::SetControllable(leaving, true);
}

void TORV_ShowroomTrigger::Awake() {
  RegisterPackageTexts();
}

void TORV_ShowroomTrigger::OnTriggerEnter(Collider& other) {
  if (!armed_) return;
  auto* entering = other.GetGameObject().GetComponentInParent<TORV_CarController>(true);
  if (!entering || !TORV_Customizer::Of(entering)) return;
  TORV_CustomizationShowroom* showroom = TORV_CustomizationShowroom::Instance();
  if (!showroom) {
    // The door stays armed here, so a later entry tries again.
    LogVehicleText(LogLevel::Error, PanelTexts::kNoShowroom, this);
    return;
  }
  showroom->EnterShowroom(entering);
  if (GameObject* shown = marker.Get()) shown->SetActive(false);
  // Update measures the distance from this vehicle, so it is set together with disarming.
  vehicle = entering;
  armed_ = false;
}

void TORV_ShowroomTrigger::Update() {
  if (armed_) return;
  // A vehicle that is gone no longer holds the door shut.
  if (const TORV_CarController* sent = vehicle.Get()) {
    // The distance is a straight line, height included. At 29 units the door stays shut; at
    // exactly 30 it opens.
    const Vector3 between = sent->GetTransform().GetPosition() - GetTransform().GetPosition();
    if (between.Magnitude() < kRearmDistance) return;
  }
  if (GameObject* shown = marker.Get()) shown->SetActive(true);
  vehicle = nullptr;
  armed_ = true;
}

}  // namespace vex
