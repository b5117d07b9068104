/*
 * Offers one set of calls for spawning, driving, moving, recording and repairing vehicles, and
 * keeps no state of its own. Calls about the player, transport and camera go to the scene manager,
 * recorder calls go through the vehicle's add-ons, and the rest write to the vehicle, its parts,
 * the settings or the skidmarks manager. Calls that touch a vehicle directly do nothing when it is
 * null or lacks the part needed.
 */
#include "game/vehicle_setup/api/package_api.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "game/vehicle_setup/settings/package_texts.hpp"
#include "game/vehicle_setup/settings/settings.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"
#include "game/vehicle_setup/skidmarks/skidmarks_manager.hpp"

namespace vex {
namespace {

TORV_SceneManager& Manager() {
  return TORV_SceneManager::Instance();
}

// The vehicle's recorder, in its add-ons container; none without either.
TORV_Recorder* RecorderOf(TORV_CarController* vehicle) {
  // Either step may come up empty, and the recorder calls below rely on getting null then.
  TORV_OtherAddons* addons = vehicle ? vehicle->OtherAddons() : nullptr;
  return addons ? addons->GetRecorder() : nullptr;
}

std::string_view MobileControllerName(MobileControllerType type) {
  switch (type) {
    case MobileControllerType::TouchScreen:
      return "TouchScreen";
    case MobileControllerType::Gyro:
      return "Gyro";
    case MobileControllerType::SteeringWheel:
      return "SteeringWheel";
    case MobileControllerType::Joystick:
      return "Joystick";
  }
  // Reached by a value outside the named ones; the log line then shows an empty name.
  return "";
}

}  // namespace

// Returns the new vehicle, or null when no copy could be made or the copy has no car controller on
// its own object.
TORV_CarController* TORV_PackageAPI::SpawnVehicle(std::string_view templateName,
                                                  const Vector3& position,
                                                  const Quaternion& rotation, bool registerAsPlayer,
                                                  bool controllable, bool engineRunning) {
  GameObject* copy = Instantiate(templateName, position, rotation);
  if (!copy) return nullptr;
  // The copy is made active whatever state it was created in.
  copy->SetActive(true);
  auto* vehicle = copy->GetComponent<TORV_CarController>();
  if (!vehicle) {
    // The package's texts are registered before the log call that uses one of them.
    RegisterPackageTexts();
    LogVehicleText(LogLevel::Error, PackageTexts::kNotAVehicleTemplate, nullptr, templateName);
    // The rejected copy is destroyed so that a failed spawn leaves no stray object in the scene.
    Object::Destroy(copy);
    return nullptr;
  }
  // Control is set before the vehicle is registered, so the manager meets it with the caller's
  // choice in place; the engine state comes last and has the final word in this call.
  vehicle->canControl = controllable;
  if (registerAsPlayer) Manager().RegisterPlayer(vehicle);
  vehicle->SetEngine(engineRunning);
  return vehicle;
}

// Passes no control or engine state, leaving both to the manager's own handling. The overloads
// below state one or both.
void TORV_PackageAPI::SetPlayerVehicle(TORV_CarController* vehicle) {
  Manager().RegisterPlayer(vehicle);
}

void TORV_PackageAPI::SetPlayerVehicle(TORV_CarController* vehicle, bool controllable) {
  Manager().RegisterPlayer(vehicle, controllable);
}

void TORV_PackageAPI::SetPlayerVehicle(TORV_CarController* vehicle, bool controllable,
                                       bool engineRunning) {
  Manager().RegisterPlayer(vehicle, controllable, engineRunning);
}

void TORV_PackageAPI::ClearPlayerVehicle() {
  Manager().DeRegisterPlayer();
}

// Changes this vehicle alone and leaves the registered player as it is.
void TORV_PackageAPI::SetControllable(TORV_CarController* vehicle, bool controllable) {
  if (vehicle) vehicle->canControl = controllable;
}

void TORV_PackageAPI::SetEngineRunning(TORV_CarController* vehicle, bool running) {
  if (vehicle) vehicle->SetEngine(running);
}

// Says nothing about velocity, so the manager's version without that argument decides; use the
// overload below to choose.
void TORV_PackageAPI::TransportVehicle(TORV_CarController* vehicle, const Vector3& position,
                                       const Quaternion& rotation) {
  Manager().Transport(vehicle, position, rotation);
}

void TORV_PackageAPI::TransportVehicle(TORV_CarController* vehicle, const Vector3& position,
                                       const Quaternion& rotation, bool resetVelocity) {
  Manager().Transport(vehicle, position, rotation, resetVelocity);
}

// Names no vehicle: the manager picks the one to move.
void TORV_PackageAPI::TransportPlayerVehicle(const Vector3& position, const Quaternion& rotation) {
  Manager().Transport(position, rotation);
}

void TORV_PackageAPI::SetTransmissionType(TORV_CarController* vehicle, TransmissionType type) {
  if (!vehicle) return;
  if (TORV_Gearbox* gearbox = vehicle->Gearbox()) gearbox->transmissionType = type;
}

// The choice goes into the shared settings, so it is not tied to one vehicle.
void TORV_PackageAPI::SelectMobileController(MobileControllerType type) {
  TORV_Settings::Instance()->mobileController = type;
  RegisterPackageTexts();
  LogVehicleText(LogLevel::Info, PackageTexts::kMobileControllerSelected, nullptr,
                 MobileControllerName(type));
}

// The index is handed on as given, and the same number is logged after the change.
void TORV_PackageAPI::SelectBehavior(int index) {
  TORV_SceneManager::SetBehavior(index);
  RegisterPackageTexts();
  LogVehicleText(LogLevel::Info, PackageTexts::kBehaviorSelected, nullptr, index);
}

// One call serves for both starting and stopping; a vehicle without a recorder is passed over
// silently, as in the three calls below.
void TORV_PackageAPI::ToggleRecording(TORV_CarController* vehicle) {
  if (TORV_Recorder* recorder = RecorderOf(vehicle)) recorder->ToggleRecord();
}

void TORV_PackageAPI::TogglePlayback(TORV_CarController* vehicle) {
  if (TORV_Recorder* recorder = RecorderOf(vehicle)) recorder->TogglePlay();
}

// The clip is shared, so a caller that keeps its own pointer can play it again. Without a recorder
// this call's share is simply released on return.
void TORV_PackageAPI::PlayClip(TORV_CarController* vehicle, std::shared_ptr<RecordedClip> clip) {
  if (TORV_Recorder* recorder = RecorderOf(vehicle)) recorder->PlayClip(std::move(clip));
}

void TORV_PackageAPI::StopRecorder(TORV_CarController* vehicle) {
  if (TORV_Recorder* recorder = RecorderOf(vehicle)) recorder->StopPlayback();
}

void TORV_PackageAPI::ChangeCamera() {
  Manager().ChangeCamera();
}

void TORV_PackageAPI::RepairVehicle(TORV_CarController* vehicle) {
  if (!vehicle) return;
  // Raises a request flag and returns; no repair work is done within this call.
  if (TORV_Damage* damage = vehicle->Damage()) damage->repairNow = true;
}

void TORV_PackageAPI::RepairPlayerVehicle() {
  // With no current vehicle this passes null, which RepairVehicle ignores.
  RepairVehicle(Manager().currentVehicle.Get());
}

void TORV_PackageAPI::ClearSkidmarks() {
  TORV_SkidmarksManager::Instance().CleanAll();
}

// Clears the marks of a single ground, chosen by its index, where the overload above clears them
// all.
void TORV_PackageAPI::ClearSkidmarks(int groundIndex) {
  TORV_SkidmarksManager::Instance().Clean(groundIndex);
}

}  // namespace vex
