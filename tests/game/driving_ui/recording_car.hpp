/*
 * Lets driving UI tests run without a simulated car or run. Setters for the controls store the
 * latest value in `sent`, and getters answer from public fields or fixed constants, so a test
 * either feeds input and reads `sent`, or sets a readout and looks at what the UI does with it.
 * Nothing moves by itself: speed, rpm and distance stay as the test left them. The car is a
 * component whose Awake creates its tuning, while the run is a plain object that needs no engine
 * start.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "game/race/car/car_tuning.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/probe_hit.hpp"
#include "game/race/common/run_status.hpp"
#include "game/race/presentation/camera_offsets.hpp"

namespace vex::testing {

// A player car that only records the commands the controls send it and answers readouts the
// test sets.
class RecordingCar : public Behaviour, public IPlayerCar {
 public:
  // The numbers start below zero so that a recorded 0 proves a command arrived. Steering starts at
  // -9 because -1 is a real command, full left. The switches cannot show this: a false one may
  // mean either "sent off" or "not sent", and autoReverse starts true, so just a command to turn
  // it off is visible.
  struct Commands {
    float throttle = -1.f, brake = -1.f, clutch = -1.f, handbrake = -1.f, steer = -9.f;
    bool shiftUp = false, shiftDown = false, horn = false, lights = false, boost = false;
    bool autoReverse = true;
  };
  Commands sent;
  int sendCount = 0;  // throttle commands, one per frame
  // Of these readouts nitro can also be changed through the interface: SetNitroAmount writes the
  // same field, so the last writer wins, be it the test or the code under test.
  float speedKmh = 0.f, rpm = 0.f, nitro = 0.f, oppositeTime = 0.f, highSpeedTime = 0.f;
  int distance = 0;
  std::string gear = "N";
  CameraOffsets offsets;

  int GetCameraView() const override { return view_; }
  void SetCameraView(int view) override { view_ = view; }
  bool IsCrashed() const override { return false; }
  // Needs Awake to have run, because tuning_ is null until then and is dereferenced without a
  // check.
  CarTuning& GetTuning() override { return *tuning_; }
  Event<Vector3, const std::vector<ProbeHit>&, bool>& Collided() override { return collided_; }
  // Each bool event has its own slot in flags_, 0 to 5. Two getters sharing a slot would wake each
  // other's listeners, so a new event needs a new index and a larger array.
  Event<bool>& Overtook() override { return flags_[0]; }
  Event<int>& GearChanged() override { return gearChanged_; }
  Event<bool>& DriveDirectionChanged() override { return flags_[1]; }
  Event<bool>& OppositeLaneChanged() override { return flags_[2]; }
  Event<bool>& HighSpeedChanged() override { return flags_[3]; }
  Event<bool>& NitroAvailableChanged() override { return flags_[4]; }
  Event<bool>& BoostChanged() override { return flags_[5]; }
  void ResetMotion(bool) override {}
  void ResetMotionWithFade(bool) override {}
  void ShiftBy(float, float, float) override {}
  void SetGear(int, bool) override {}
  // Counts calls, not changes: sending the same value twice adds two to sendCount.
  void SetThrottle(float value) override {
    sent.throttle = value;
    ++sendCount;
  }
  void SetBrake(float value) override { sent.brake = value; }
  bool AreBrakeLightsLit() const override { return false; }
  // Spare input A is recorded as sent.clutch and spare input B as sent.handbrake, so look there
  // when checking these two setters.
  void SetSpareInputA(float value) override { sent.clutch = value; }
  void SetSpareInputB(float value) override { sent.handbrake = value; }
  void SetSteering(float value) override { sent.steer = value; }
  // Echoes the last command without smoothing or limits, which means it answers -9 until steering
  // is first sent.
  float GetAppliedSteering() const override { return sent.steer; }
  void ShiftUpPressed(bool held) override { sent.shiftUp = held; }
  void ShiftDownPressed(bool held) override { sent.shiftDown = held; }
  void SetGearSelector(GearSelector) override {}
  void SetAutomaticGearbox(bool) override {}
  void SetHorn(bool on) override { sent.horn = on; }
  void SetLightSwitch(bool on) override { sent.lights = on; }
  bool IsLightSwitchOn() const override { return sent.lights; }
  void SetHeadlights(bool) override {}
  bool AreHeadlightsOn() const override { return false; }
  bool WasNitroUsed() const override { return false; }
  void SetNitroButton(bool held) override { sent.boost = held; }
  // Holding the button is not enough: with nitro at 0 the answer is false. Boosting uses up no
  // nitro here, so the answer stays true until the amount is set to 0 or the button is let go.
  bool IsBoosting() const override { return sent.boost && nitro > 0.f; }
  void SetNitroAmount(float amount) override { nitro = amount; }
  float GetNitroAmount() const override { return nitro; }
  bool IsExhaustFlameShown() const override { return false; }
  bool IsCrashEffectShown() const override { return false; }
  void SetAutoReverse(bool on) override { sent.autoReverse = on; }
  void ResetStatistics() override {}
  void BeginRun(bool) override {}
  void HaltRun(bool) override {}
  float GetRpm() const override { return rpm; }
  float GetMaxRpm() const override { return 8000.f; }
  float GetRevGaugeA() const override { return 0.f; }
  float GetRevGaugeB() const override { return 0.f; }
  const std::string& GetGearLabel() const override { return gear; }
  float GetTopSpeedKmh() const override { return 200.f; }
  float GetSpeedKmh() const override { return speedKmh; }
  // Converts km/h to m/s: a speedKmh of 90 gives 25.
  float GetSpeed() const override { return speedKmh / 3.6f; }
  float GetLateralSpeed() const override { return 0.f; }
  float GetAbsoluteSpeed() const override { return GetSpeed(); }
  int GetGearNumber() const override { return 0; }
  bool IsAutomaticGearbox() const override { return true; }
  int GetDistance() const override { return distance; }
  int GetSpareCounter() const override { return 0; }
  void SetSpareFlag(int) override {}
  void ApplyViewParts(int) override {}
  float GetOppositeLaneStreak() const override { return 0.f; }
  float GetOppositeLaneTime() const override { return oppositeTime; }
  float GetHighSpeedStreak() const override { return 0.f; }
  float GetHighSpeedTime() const override { return highSpeedTime; }
  int GetOvertakeCount() const override { return 0; }
  Vector3 GetBodySize() const override { return {2.f, 1.5f, 4.5f}; }
  Vector3 GetDashboardSway() const override { return {}; }
  // Hands out the public field itself, so a test sees changes the code under test makes to the
  // offsets.
  CameraOffsets& GetCameraOffsets() override { return offsets; }
  // The anchors, the root transform and the collider are null, so code that follows one of them
  // unchecked cannot be tested with this car.
  Transform* GetCockpitAnchor() const override { return nullptr; }
  Transform* GetHoodAnchor() const override { return nullptr; }
  Transform* GetChaseTarget() const override { return nullptr; }
  Transform* GetRacingAnchor() const override { return nullptr; }
  Transform* GetRootTransform() const override { return nullptr; }
  BoxCollider* GetBodyCollider() const override { return nullptr; }
  PerformanceRecord MeasurePerformance(float, float) override { return {}; }
  PerformanceRecord MeasureDistanceTimes(float) override { return {}; }

 protected:
  // The tuning is a component on the car's own game object; tuning_ merely points to it.
  void Awake() override { tuning_ = GetGameObject().AddComponent<CarTuning>(); }

 private:
  CarTuning* tuning_ = nullptr;
  int view_ = 2;
  Event<Vector3, const std::vector<ProbeHit>&, bool> collided_;
  Event<int> gearChanged_;
  Event<bool> flags_[6];
};

// A run that answers fixed readouts.
class FixedRun : public RunStatus {
 public:
  float remaining = 60.f;
  int points = 0;
  int cycles = 0;
  // Public so that a test can raise a multiplier change itself and reach the listeners added
  // below.
  Event<int> multiplier;

  float TimeRemaining() const override { return remaining; }
  float ElapsedTime() const override { return 0.f; }
  int ReservedCount() const override { return 0; }
  int Points() const override { return points; }
  int ComboCount() const override { return 0; }
  // The returned id is the handle that RemoveMultiplierListener needs; the listener is moved into
  // the event together with its owner.
  ListenerId AddMultiplierListener(MultiplierListener listener, const Object* owner) override {
    return multiplier.Add(owner, std::move(listener));
  }
  void RemoveMultiplierListener(ListenerId listener) override { multiplier.Remove(listener); }
  // Counts the requests and leaves the car's own view number alone.
  void CycleCameraView() override { ++cycles; }
};

}  // namespace vex::testing
