#pragma once

#include <memory>
#include <vector>

#include "game/vehicle/core/component.hpp"
#include "game/vehicle/powertrain/event_output.hpp"

namespace vex {

enum class TransmissionType { Manual, Automatic, Automatic_DNRP };
enum class GearSelector { D, N, R, P };
enum class GearState { Park, InReverseGear, Neutral, InForwardGear };

struct CurrentGearState {
  GearState gearState = GearState::InForwardGear;
};

// Multiplies the clutch's torque by the current gear ratio and hands it to the differentials.
// Shifts run as timed routines during which no torque flows; the automatic types shift by RPM
// and speed.
class TORV_Gearbox : public TORV_Component {
 public:
  static constexpr int kMinGears = 1;
  static constexpr int kMaxGears = 8;
  // Reverse is refused above this forward speed, km/h.
  static constexpr float kMaxReverseShiftSpeed = 20.f;

  void ReceiveOutput(const TORV_Output& output) { receivedTorqueAsNM = output.value; }
  void ShiftUp();
  void ShiftDown();
  void ShiftReverse();
  void ShiftToGear(int gear);
  void ShiftToN();
  void SetGear(int gear, bool reverse, bool neutral);
  void CalculateGearRPMs();
  // The ratios of a gearbox with `count` gears; counts outside 1..8 are refused (one log line)
  // and the ratios stay.
  void SetGearCount(int count);
  void ResetState() override;

  int GearCount() const { return static_cast<int>(gearRatios.size()); }
  // The ratio of the current gear; 0 for an empty list.
  float CurrentRatio() const;
  GearState State() const { return currentGearState.gearState; }
  // The first gear whose upshift speed is above the car's speed; 0 when none is.
  int FindEligibleGear();

  bool overrideGear = false;
  std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1.f, 0.85f};
  std::vector<float> gearRPMs;
  int currentGear = 0;
  float gearInput = 0.f;
  bool forceToNGear = false;
  bool forceToRGear = false;
  CurrentGearState currentGearState;
  GearState defaultGearState = GearState::InForwardGear;
  std::vector<float> targetSpeeds;
  float shiftingTime = 0.2f;
  bool shiftingNow = false;
  bool waitAfterShift = true;
  float lastShiftTimer = 0.f;
  TransmissionType transmissionType = TransmissionType::Automatic;
  GearSelector automaticGearSelector = GearSelector::D;
  float shiftThreshold = 0.8f;
  float shiftUpRPM = 5500.f;
  float shiftDownRPM = 2750.f;
  float receivedTorqueAsNM = 0.f;
  float producedTorqueAsNM = 0.f;
  TORV_Event_Output outputEvent;
  std::unique_ptr<TORV_Output> outputPayload = std::make_unique<TORV_Output>();

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void FindTargetSpeeds();
  // FindEligibleGear on the target speeds as they stand.
  int EligibleGear() const;
  void AutomaticStep();
  // A shift runs for `shiftingTime` seconds of game time, counted by the per-frame step (a
  // timer rather than a routine, so that shifting allocates nothing).
  void StartShift(int gear);
  void FinishShift();

  int shiftTarget_ = 0;  // -1 for reverse
  float shiftTimeLeft_ = 0.f;
};

}  // namespace vex
