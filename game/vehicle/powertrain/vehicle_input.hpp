#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/math/animation_curve.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle_setup/input/input_manager.hpp"

namespace vex {

class TORV_Recorder;
enum class RecorderMode;

// Turns an input record into the six driver commands the car controller collects every frame.
// The player's vehicle reads the input manager's record; an AI driver, a replay or a test can
// hand in its own. Driving aids act on the commands (automatic reverse, no throttle while
// shifting, swapped pedals in reverse, counter steering, the steering limiter and the
// speed-sensitive steering curve), and the input manager's command events reach the engine,
// stability aids and gearbox through it.
class TORV_VehicleInput : public TORV_Component {
 public:
  TORV_VehicleInput() = default;
  // Its event subscriptions belong to this one component.
  TORV_VehicleInput(const TORV_VehicleInput&) = delete;

  // Automatic reverse engages at or below this speed, km/h, with the brake at least this far.
  static constexpr float kAutoReverseSpeed = 1.f;
  static constexpr float kAutoReverseBrake = 0.75f;
  // Below this speed, km/h, the steering limiter and the steering curve leave the steer alone.
  static constexpr float kLimiterMinSpeed = 5.f;

  TORV_InputManager* GetInputManager();
  void OverrideInputs(std::shared_ptr<TORV_Inputs> record);
  void DisableOverrideInputs() { overrideExternalInputs = false; }
  bool IsOverridingInputs() const { return overrideExternalInputs; }
  void ResetInputs();
  void ResetState() override { ResetInputs(); }

  Ref<TORV_InputManager> inputManager;
  bool overrideExternalInputs = false;
  bool overrideInternalInputs = false;
  std::shared_ptr<TORV_Inputs> inputs;
  float throttleInput = 0.f;
  float steerInput = 0.f;
  float brakeInput = 0.f;
  float handbrakeInput = 0.f;
  float clutchInput = 0.f;
  float nosInput = 0.f;
  AnimationCurve steeringCurve{{0.f, 1.f}, {100.f, 0.2f}, {200.f, 0.15f}};
  bool steeringLimiter = true;
  bool counterSteering = true;
  float counterSteerFactor = 0.5f;
  float counterSteerInput = 0.f;
  bool autoReverse = true;
  bool inverseThrottleBrakeOnReverse = true;
  bool cutThrottleWhenShifting = true;
  bool brakeWhenControlDisabled = true;
  bool handbrakeWhenControlDisabled = true;
  bool lastCanControl = false;
  bool lastExternalControl = false;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CopyRecord();
  void ApplyAids();
  void Subscribe();
  // Runs `action` when the vehicle is controllable, and tells the informer (the action named
  // by the text under `name`) when asked to.
  template <class Action>
  void Command(std::string_view name, Action action);
  // Toggles the vehicle's recorder when the vehicle is controllable; the informer tells whether
  // the recorder now runs in `runningMode`.
  void RecorderCommand(void (TORV_Recorder::*toggle)(), RecorderMode runningMode,
                       std::string_view onText, std::string_view offText);

  std::vector<Subscription> subscriptions_;
};

}  // namespace vex
