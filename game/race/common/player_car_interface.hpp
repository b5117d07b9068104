#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/math/vector3.hpp"
#include "game/race/common/performance_record.hpp"

namespace vex {

class BoxCollider;
class CarTuning;
class Transform;
struct CameraOffsets;
struct ProbeHit;

// The player's car as the run manager, the HUD's input hub and the car's exhaust see it. Speeds
// are m/s unless the name says km/h. Events are added to and removed from through the Event
// each accessor answers.
class IPlayerCar {
 public:
  // The drivetrain's gear selector setting; stored, read by nothing yet.
  enum class GearSelector : int { eS = 0 };

  virtual ~IPlayerCar() = default;

  virtual int GetCameraView() const = 0;
  virtual void SetCameraView(int view) = 0;
  virtual bool IsCrashed() const = 0;
  virtual CarTuning& GetTuning() = 0;

  // (impact vector, the contacts sensed this frame, crashed)
  virtual Event<Vector3, const std::vector<ProbeHit>&, bool>& Collided() = 0;
  virtual Event<bool>& Overtook() = 0;               // rightSide
  virtual Event<int>& GearChanged() = 0;             // gear index
  virtual Event<bool>& DriveDirectionChanged() = 0;  // forward
  virtual Event<bool>& OppositeLaneChanged() = 0;    // entered
  virtual Event<bool>& HighSpeedChanged() = 0;       // above
  virtual Event<bool>& NitroAvailableChanged() = 0;  // available
  virtual Event<bool>& BoostChanged() = 0;           // boosting

  virtual void ResetMotion(bool atMinimumSpeed) = 0;
  virtual void ResetMotionWithFade(bool atMinimumSpeed) = 0;
  virtual void ShiftBy(float x, float y, float z) = 0;
  virtual void SetGear(int gear, bool silent) = 0;
  virtual void SetThrottle(float value) = 0;
  virtual void SetBrake(float value) = 0;
  virtual bool AreBrakeLightsLit() const = 0;
  virtual void SetSpareInputA(float value) = 0;
  virtual void SetSpareInputB(float value) = 0;
  virtual void SetSteering(float value) = 0;
  virtual float GetAppliedSteering() const = 0;
  virtual void ShiftUpPressed(bool held) = 0;
  virtual void ShiftDownPressed(bool held) = 0;
  virtual void SetGearSelector(GearSelector selector) = 0;
  virtual void SetAutomaticGearbox(bool automatic) = 0;
  virtual void SetHorn(bool on) = 0;
  virtual void SetLightSwitch(bool on) = 0;
  virtual bool IsLightSwitchOn() const = 0;
  virtual void SetHeadlights(bool on) = 0;
  virtual bool AreHeadlightsOn() const = 0;
  virtual bool WasNitroUsed() const = 0;
  virtual void SetNitroButton(bool held) = 0;
  virtual bool IsBoosting() const = 0;
  virtual void SetNitroAmount(float amount) = 0;  // 0..100
  virtual float GetNitroAmount() const = 0;
  virtual bool IsExhaustFlameShown() const = 0;
  virtual bool IsCrashEffectShown() const = 0;
  virtual void SetAutoReverse(bool on) = 0;
  virtual void ResetStatistics() = 0;
  virtual void BeginRun(bool setStartMark) = 0;
  virtual void HaltRun(bool keepMinimum) = 0;

  virtual float GetRpm() const = 0;
  virtual float GetMaxRpm() const = 0;
  virtual float GetRevGaugeA() const = 0;
  virtual float GetRevGaugeB() const = 0;
  virtual const std::string& GetGearLabel() const = 0;
  virtual float GetTopSpeedKmh() const = 0;
  virtual float GetSpeedKmh() const = 0;
  virtual float GetSpeed() const = 0;  // m/s
  virtual float GetLateralSpeed() const = 0;
  virtual float GetAbsoluteSpeed() const = 0;
  virtual int GetGearNumber() const = 0;  // gear index - 1
  virtual bool IsAutomaticGearbox() const = 0;
  virtual int GetDistance() const = 0;  // metres since the start mark
  virtual int GetSpareCounter() const = 0;
  virtual void SetSpareFlag(int value) = 0;
  // Car parts per presentation: 0 interior, 1 and 4 outside, 2 hood, 3 garage showroom.
  virtual void ApplyViewParts(int presentation) = 0;

  virtual float GetOppositeLaneStreak() const = 0;
  virtual float GetOppositeLaneTime() const = 0;
  virtual float GetHighSpeedStreak() const = 0;
  virtual float GetHighSpeedTime() const = 0;
  virtual int GetOvertakeCount() const = 0;
  virtual Vector3 GetBodySize() const = 0;  // (width, height, length)
  virtual Vector3 GetDashboardSway() const = 0;
  virtual CameraOffsets& GetCameraOffsets() = 0;

  // Template references; any may be null on a car that lacks it.
  virtual Transform* GetCockpitAnchor() const = 0;
  virtual Transform* GetHoodAnchor() const = 0;
  virtual Transform* GetChaseTarget() const = 0;
  virtual Transform* GetRacingAnchor() const = 0;
  virtual Transform* GetRootTransform() const = 0;
  virtual BoxCollider* GetBodyCollider() const = 0;

  // Simulated drag tests that drive the car without frames (they change its state).
  virtual PerformanceRecord MeasurePerformance(float step, float duration) = 0;
  virtual PerformanceRecord MeasureDistanceTimes(float step) = 0;
};

}  // namespace vex
