#pragma once

#include <memory>
#include <string_view>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class TORV_CarController;
struct RecordedClip;
enum class TransmissionType;
enum class MobileControllerType;

// The package's front door: spawning vehicles, choosing the player vehicle, control and engines,
// moving vehicles, transmission, mobile controller and behaviour, the recorder, the camera,
// repairs and skidmarks, without
// reaching into a vehicle's components. It keeps no state; the scene manager, the vehicle, the
// settings and the skidmarks manager do the work. A missing optional component (gearbox,
// recorder, damage, player vehicle) makes an operation do nothing.
class TORV_PackageAPI {
 public:
  // Builds the vehicle template (a prefab holding a car controller) at the pose, active. The
  // copy announces itself while it is built, so the scene manager may make it the player before
  // `registerAsPlayer` is looked at. A template without a car controller spawns nothing.
  static TORV_CarController* SpawnVehicle(std::string_view templateName, const Vector3& position,
                                          const Quaternion& rotation, bool registerAsPlayer,
                                          bool controllable, bool engineRunning);

  static void SetPlayerVehicle(TORV_CarController* vehicle);
  static void SetPlayerVehicle(TORV_CarController* vehicle, bool controllable);
  static void SetPlayerVehicle(TORV_CarController* vehicle, bool controllable, bool engineRunning);
  static void ClearPlayerVehicle();

  static void SetControllable(TORV_CarController* vehicle, bool controllable);
  static void SetEngineRunning(TORV_CarController* vehicle, bool running);

  // Velocities and wheel torques zeroed, the vehicle placed.
  static void TransportVehicle(TORV_CarController* vehicle, const Vector3& position,
                               const Quaternion& rotation);
  static void TransportVehicle(TORV_CarController* vehicle, const Vector3& position,
                               const Quaternion& rotation, bool resetVelocity);
  static void TransportPlayerVehicle(const Vector3& position, const Quaternion& rotation);

  static void SetTransmissionType(TORV_CarController* vehicle, TransmissionType type);
  static void SelectMobileController(MobileControllerType type);
  static void SelectBehavior(int index);

  // The vehicle's recorder (when it has one): start recording or stop and keep the clip; play
  // its clip; play another clip; stop, with the vehicle's own inputs back.
  static void ToggleRecording(TORV_CarController* vehicle);
  static void TogglePlayback(TORV_CarController* vehicle);
  static void PlayClip(TORV_CarController* vehicle, std::shared_ptr<RecordedClip> clip);
  static void StopRecorder(TORV_CarController* vehicle);
  // The vehicle camera's next mode.
  static void ChangeCamera();

  // The damage component repairs from its next frame on.
  static void RepairVehicle(TORV_CarController* vehicle);
  static void RepairPlayerVehicle();

  static void ClearSkidmarks();
  // The marks on one ground of the ground table; an index outside it is ignored.
  static void ClearSkidmarks(int groundIndex);
};

}  // namespace vex
