#pragma once

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/nitro_fill.hpp"
#include "game/driving_ui/pop_up_ui.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/driving_ui/speed_display.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class GameObject;
class IPlayerCar;
class NitroFill;
class PopUpUI;
class RunStatus;
class SpeedDisplay;
class Text;
class VEX_RmpControl;

// The driving scene's control hub: every frame it turns tilt, the on-screen button latches and
// the desktop keys into smoothed commands for the player car, then writes the driving readouts
// to the HUD texts, gauges and value channels and keeps the best distance and score of the
// endless and timed modes. Until the run binds it to a car it does nothing.
class InputManager : public SceneSingleton<InputManager>, public RunControls {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr float kTiltDeadZone = 0.005f;
  static constexpr float kTiltGain = 1.0050251f;
  static constexpr float kTiltOffset = 0.0050251484f;
  static constexpr float kLockedClutch = 0.8f;

  // The lights toggle; the in-game panels colour the light button from it.
  static inline bool LightsOn = false;

  // Scene fields (HUD references).
  Ref<Text> scoreText;
  Ref<Text> distanceText;
  Ref<Text> timerText;
  Ref<Text> insideSpeedText;
  Ref<Text> insideGearText;
  Ref<VEX_RmpControl> insideRpmMeter;
  Ref<NitroFill> nitroFill;
  Ref<PopUpUI> speedPopUp;
  Ref<PopUpUI> reversePopUP;
  Ref<SpeedDisplay> speedoMeter;
  Ref<GameObject> timeTrialAndTimeAttack;
  Ref<Text> timeTrialAndTimeAttackText;
  Ref<Text> RemaingTime;
  Color targetColor{1.f, 1.f, 1.f, 1.f};
  // Steering by tilt and on-screen buttons, as on a phone; otherwise the desktop axes steer.
  bool phoneControls = false;

  InputManager();

  void Initialize(RunStatus& race, IPlayerCar& car, float sensitivity, int controlValue) override;
  void SetControlsEnabled(bool enabled) override;
  void PressThrottle() override { throttleHeld_ = true; }
  void ReleaseThrottle() override { throttleHeld_ = false; }
  void PressBrake() { brakeHeld_ = true; }
  void ReleaseBrake() { brakeHeld_ = false; }
  void PressHandbrake() { handbrakeHeld_ = true; }
  void ReleaseHandbrake() { handbrakeHeld_ = false; }
  void PressSteerLeft() { steerLeftHeld_ = true; }
  void ReleaseSteerLeft() { steerLeftHeld_ = false; }
  void PressSteerRight() { steerRightHeld_ = true; }
  void ReleaseSteerRight() { steerRightHeld_ = false; }
  void PressShiftUp() { shiftUpHeld_ = true; }
  void ReleaseShiftUp() { shiftUpHeld_ = false; }
  void PressShiftDown() { shiftDownHeld_ = true; }
  void ReleaseShiftDown() { shiftDownHeld_ = false; }
  void PressHorn() { hornHeld_ = true; }
  void ReleaseHorn() { hornHeld_ = false; }
  void PressBoost() { boostHeld_ = true; }
  void ReleaseBoost() { boostHeld_ = false; }
  void OnLightButtonClicked() { LightsOn = !LightsOn; }
  void CycleCamera();
  void RefreshUnits();

  // The on-screen steering wheels write the steering sent to the car.
  void SetSteerOutput(float steer) { steerOutput_ = steer; }
  float SteerOutput() const { return steerOutput_; }
  int ControlValue() const { return controlValue_; }
  float SteerFactor() const { return steerFactor_; }
  bool ControlsEnabled() const { return controlsEnabled_; }
  bool IsInitialized() const { return initialized_; }
  IPlayerCar* Car() const { return carRef_.Get(); }
  float Throttle() const { return throttle_; }
  float Brake() const { return brake_; }

  void ReadInput(float dt);
  void RefreshHud();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SteerTowards(float target, float rate);
  void SetText(Text* text, const char* digits, std::size_t size);
  void KeepBestRecords(int distance, int score);
  void Unbind();

  RunStatus* race_ = nullptr;
  Ref<IPlayerCar> carRef_;
  float throttle_ = 0.f;
  float brake_ = 0.f;
  float handbrake_ = 0.f;
  float steerOutput_ = 0.f;
  float steerState_ = 0.f;
  bool throttleHeld_ = false;
  bool brakeHeld_ = false;
  bool handbrakeHeld_ = false;
  bool steerLeftHeld_ = false;
  bool steerRightHeld_ = false;
  bool shiftUpHeld_ = false;
  bool shiftDownHeld_ = false;
  bool hornHeld_ = false;
  bool boostHeld_ = false;
  bool controlsEnabled_ = false;
  bool initialized_ = false;
  int controlValue_ = 1;
  float steerFactor_ = 0.5f;
  float tiltCalibration_ = 0.f;
  bool imperialUnits_ = false;
  Color lowTimeColour_;
  ListenerId oppositeLane_;
  ListenerId nitroAvailable_;
  ListenerId highSpeed_;
  ListenerId multiplier_;
  ListenerId units_;
};

}  // namespace vex
