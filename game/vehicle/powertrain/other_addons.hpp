#pragma once

#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/body_tilt.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"

namespace vex {

class TORV_AI;
class TORV_Recorder;
class TORV_VehicleCameraPoints;

// The container of a vehicle's optional add-ons; each add-on registers into its slot.
class TORV_OtherAddons : public TORV_Component {
 public:
  TORV_OtherAddons();
  // Defined where the add-ons' types are complete: copying a handle needs them.
  TORV_OtherAddons(const TORV_OtherAddons& other);
  ~TORV_OtherAddons() override;

  // The body tilt add-on: its slot, else the first one on a direct child.
  TORV_BodyTilt* GetBodyTilt();
  // The same for the interior dashboard, the wheel blur, the camera points, the AI driver and
  // the recorder.
  TORV_Dashboard* GetDashboard();
  void SetDashboard(TORV_Dashboard* component);
  TORV_WheelBlur* GetWheelBlur();
  void SetWheelBlur(TORV_WheelBlur* component);
  TORV_VehicleCameraPoints* GetCameraPoints();
  void SetCameraPoints(TORV_VehicleCameraPoints* component);
  TORV_AI* GetAI();
  void SetAI(TORV_AI* component);
  TORV_Recorder* GetRecorder();
  void SetRecorder(TORV_Recorder* component);

  Ref<TORV_BodyTilt> bodyTilt;
  Ref<TORV_Dashboard> dashboard;
  Ref<TORV_WheelBlur> wheelBlur;
  Ref<TORV_VehicleCameraPoints> cameraPoints;
  Ref<TORV_AI> aiDriver;
  Ref<TORV_Recorder> recorder;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
};

}  // namespace vex
