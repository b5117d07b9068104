#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Text;
class TORV_CarController;
class TORV_WheelCollider;

// A diagnostic readout of the player vehicle, rewritten every frame: a row per wheel (up to
// four) and the vehicle's aids, speeds, engine, gear, control and inputs. Rows without a wheel
// of the vehicle are left blank, so a vehicle with fewer wheels than rows reads cleanly.
class TORV_Telemetry : public TORV_GenericComponent {
 public:
  static constexpr int kWheelRows = 4;

  struct WheelInfo {
    Ref<Text> wheelName, RPM_Wheel, Torque_Wheel, Brake_Wheel, Force_Wheel, Angle_Wheel,
        Sideways_Wheel, Forward_Wheel, GroundHit_Wheel;
  };

  Ref<TORV_CarController> vehicle;
  std::vector<WheelInfo> wheelInfos = std::vector<WheelInfo>(kWheelRows);
  Ref<Text> absText, espText, tcsText, wheelSpeedText, speedText, rpmText, gearText, torqueText,
      controllableText, driverThrottleText, driverSteerText, driverBrakeText, driverHandbrakeText,
      driverClutchText, appliedThrottleText, appliedSteerText, appliedBrakeText,
      appliedHandbrakeText, appliedClutchText;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowWheel(WheelInfo& row, TORV_WheelCollider& wheel);
  static void ClearWheel(WheelInfo& row);
  void ShowVehicle(TORV_CarController& car);
  // Writes the text's format with one value into the text, through a kept buffer.
  template <class Value>
  void Write(const Ref<Text>& text, std::string_view formatKey, const Value& value);
  void Write(const Ref<Text>& text, std::string_view textKey);

  std::string line_;
};

}  // namespace vex
