#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/race/common/player_car_interface.hpp"

namespace vex {

class AudioSource;
class ICarExhaust;

// The engine, gearbox and nitro of the player's car. The player car steps it once per speed
// step with the wheel rpm and turns the wheel torque it answers into acceleration. It keeps the
// engine rpm (blended after shifts), shifts automatically, cuts the drive at the rev limiter,
// runs the nitro tank and boost, and makes the HUD's gear label and the garage's power figures.
class PlayerDrivetrain : public Behaviour {
 public:
  static constexpr float kRpmPerRadian = 9.5493f;       // rpm per rad/s
  static constexpr float kTorqueRpmPerHp = 7120.4785f;  // rpm x torque per horsepower
  static constexpr int kReverse = 0;
  static constexpr int kNeutral = 1;

  // Wheel torque for a step of `step` seconds at `wheelRpm`; `silent` marks a simulated test
  // (no sounds, no gear event).
  float Step(float step, float wheelRpm, bool silent);
  void SetGear(int gear, bool silent);
  void SetNitroButton(bool held);
  void SetNitroAmount(float value);
  void SetEngineLevel(float horsepower);

  bool AtLimiter() const { return rpm > maxRpm - 50.0f; }
  bool TakeGearChanged();
  float TotalPower() const { return peakPower + engineLevel; }
  float TotalTorque() const { return peakTorque + extraTorque; }
  int ForwardGearCount() const { return static_cast<int>(gearRatios.size()) - 2; }
  float Curve(float rpmValue) const;
  float GearFactor() const { return (5.0f - static_cast<float>(gearSetting)) * 0.06f + 1.0f; }
  bool IsShifting() const { return shifting; }
  int Gear() const { return gear; }
  const std::string& GearLabel() const { return gearLabel; }

  Event<bool> nitroAvailabilityChanged;
  Event<int> gearChangedEvent;
  Event<bool> boostChanged;

  // Template values.
  std::vector<float> gearRatios;  // 0 reverse, 1 neutral, 2 and up forward gears
  float finalDrive = 1.0f;
  std::vector<float> torqueCurve;  // at rpm 0, s, 2s, ... (s = 500 or 1000)
  bool halfStepCurve = false;
  float torqueScale = 2.0f;
  float maxRpm = 3000.0f;
  float idleRpm = 1000.0f;
  float efficiency = 0.9f;
  float engineBrakeFactor = 0.2f;
  float freeRevInertia = 0.5f;
  float shiftBlendTime = 0.2f;
  int gearSetting = 2;
  float boostFactor = 1.5f;
  float nitro = 100.0f;
  float revGaugeA = 0.0f;
  float revGaugeB = 0.0f;
  std::array<std::string, 5> descriptions;
  int descriptionNumberA = 0;
  int descriptionNumberB = 0;
  bool descriptionFlag = false;
  float shiftVolume = 1.0f;
  float nitroStartVolume = 1.0f;
  float nitroLoopVolume = 1.0f;
  float nitroEndVolume = 1.0f;
  Ref<AudioSource> shiftSound;
  Ref<AudioSource> nitroStartSound;
  Ref<AudioSource> nitroLoopSound;
  Ref<AudioSource> nitroEndSound;

  // Run state.
  float rpm = 0.0f;
  float lastRpm = 0.0f;
  float targetRpm = 0.0f;
  float torqueAtRpm = 0.0f;
  float engineTorque = 0.0f;
  float engineBraking = 0.0f;
  float rpmRate = 0.0f;
  float rpmRateVelocity = 0.0f;
  float inertiaTorque = 0.0f;
  int gear = kNeutral;
  std::string gearLabel;
  bool shifting = false;
  bool blending = false;
  bool gearChanged = false;
  float throttle = 0.0f;
  float soundThrottle = 0.0f;
  float wheelRpm = 0.0f;
  bool automatic = false;
  bool boosting = false;
  float limiterTimer = 1.0f;
  // Seconds of drivetrain time. Kept in double: every drag test adds five minutes, and a float
  // clock stops advancing by a 0.01 s step after some hundreds of them, which holds the
  // automatic box in its gear for good.
  double lastShiftTime = 0.0;
  double clock = 0.0;
  bool snapNextStep = false;
  bool silent = false;
  float sfxLevel = 1.0f;
  float nitroPitchBase = 1.0f;
  float previousNitro = 100.0f;
  float engineLevel = 0.0f;
  float peakPower = 0.0f;
  int peakIndex = 0;
  float peakTorque = 0.0f;
  float extraTorque = 0.0f;
  IPlayerCar::GearSelector gearSelector = IPlayerCar::GearSelector::eS;

  bool IsLiftWindowOpen() const;
  bool IsBlipWindowOpen() const;

  // Puts the moving state (and the shift blend a simulated test shortens) back to that of
  // `saved`, a copy taken before the test.
  void RestoreRunStateFrom(const PlayerDrivetrain& saved);

 protected:
  void Awake() override;
  void OnEnable() override { snapNextStep = true; }
  void OnDestroy() override;

 private:
  float RatioOf(int gearIndex) const;
  float CurveStep() const { return halfStepCurve ? 500.0f : 1000.0f; }
  float RpmStep(float step);
  float TorqueStep(float step);
  void AutomaticShift();
  float PowerAt(float rpmValue) const;
  void MakeGearLabel();
  void ApplySoundLevel();
  void CheckTemplateOnce();

  // The rpm blend after a shift: from, to and progress 0..1.
  float rampFrom_ = 0.0f;
  float rampTo_ = 0.0f;
  float rampProgress_ = 0.0f;
  // Shift sound windows close at these real times.
  float liftWindowEnd_ = -1.0f;
  float blipWindowEnd_ = -1.0f;
  ListenerId soundListener_;
  bool templateChecked_ = false;
};

}  // namespace vex
