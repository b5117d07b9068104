#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/math/animation_curve.hpp"
#include "game/vehicle/powertrain/differential_type.hpp"

namespace vex {

// Mobile steering methods.
enum class MobileControllerType { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

// One handling preset. The car controller applies it to its components (see
// TORV_CarController::ApplyBehavior); a wheel is in the front half when its local forward
// coordinate is above 0.
struct BehaviorType {
  std::string behaviorName;
  bool ABS = true;
  bool ESP = true;
  bool TCS = true;
  bool steeringHelper = true;
  bool tractionHelper = true;
  bool angularDragHelper = false;
  bool driftMode = false;
  bool driftAngleLimiter = false;
  float driftAngleLimit = 30.f;
  float driftAngleCorrectionFactor = 3.f;
  // Steering by absolute speed in km/h. Its value at 0 km/h counts as full lock: the input
  // component takes it as a factor, relative to that value.
  AnimationCurve steeringCurve{
      {0.f, 40.f}, {50.f, 20.f}, {100.f, 11.f}, {150.f, 6.f}, {200.f, 5.f}};
  float steeringSensitivity = 1.f;
  bool counterSteering = true;
  bool limitSteering = true;
  DifferentialType differentialType = DifferentialType::Open;
  float counterSteeringMinimum = 0.5f;
  float counterSteeringMaximum = 1.f;
  float steeringSpeedMinimum = 0.5f;
  float steeringSpeedMaximum = 1.f;
  float steeringHelperStrengthMinimum = 0.1f;
  float steeringHelperStrengthMaximum = 1.f;
  float tractionHelperStrengthMinimum = 0.1f;
  float tractionHelperStrengthMaximum = 1.f;
  float angularDrag = 0.1f;
  float angularDragHelperMinimum = 0.1f;
  float angularDragHelperMaximum = 1.f;
  float antiRollMinimum = 1000.f;
  float gearShiftingThreshold = 0.8f;
  float gearShiftingDelayMinimum = 0.15f;
  float gearShiftingDelayMaximum = 0.5f;
  float forwardExtremumSlip_F = 0.4f;
  float forwardExtremumValue_F = 1.f;
  float forwardAsymptoteSlip_F = 0.8f;
  float forwardAsymptoteValue_F = 0.5f;
  float forwardExtremumSlip_R = 0.4f;
  float forwardExtremumValue_R = 0.95f;
  float forwardAsymptoteSlip_R = 0.75f;
  float forwardAsymptoteValue_R = 0.5f;
  float sidewaysExtremumSlip_F = 0.4f;
  float sidewaysExtremumValue_F = 1.f;
  float sidewaysAsymptoteSlip_F = 0.5f;
  float sidewaysAsymptoteValue_F = 0.75f;
  float sidewaysExtremumSlip_R = 0.4f;
  float sidewaysExtremumValue_R = 1.05f;
  float sidewaysAsymptoteSlip_R = 0.5f;
  float sidewaysAsymptoteValue_R = 0.8f;

  // A new entry, named with the package's default preset name.
  static BehaviorType Create();
};

// The package-wide settings asset, loaded once by name from the resources.
class TORV_Settings {
 public:
  static std::shared_ptr<TORV_Settings> instance;

  bool multithreading = true;
  int behaviorSelectedIndex = 0;
  bool overrideFPS = true;
  bool overrideFixedTimeStep = true;
  float fixedTimeStep = 0.02f;
  bool overrideAutoSyncTransforms = true;
  bool autoSyncTransforms = true;
  float maxAngularVelocity = 6.f;
  int maxFPS = 60;
  bool overrideBehavior = true;
  std::vector<BehaviorType> behaviorTypes;
  bool useFixedWheelColliders = true;
  bool autoReset = true;
  bool useTelemetry = false;
  // The telemetry panel's template (prefab name; empty for none), which the scene manager builds
  // in every scene while `useTelemetry` is on.
  std::string TORVTelemetry;
  bool useInputDebugger = false;
  bool useNewInputSystem = true;
  bool autoSaveLoadInputRebind = true;
  MobileControllerType mobileController = MobileControllerType::TouchScreen;
  bool mobileControllerEnabled = false;
  float gyroSensitivity = 2.5f;
  bool setLayers = true;
  std::string TORVLayer;
  std::string TORVWheelColliderLayer;
  std::string TORVDetachablePartLayer;
  std::string TORVPropLayer;
  // Light quality: which lamps light as vertex lights (else per pixel).
  bool useHeadLightsAsVertexLights = false;
  bool useBrakeLightsAsVertexLights = true;
  bool useReverseLightsAsVertexLights = true;
  bool useIndicatorLightsAsVertexLights = true;
  bool useOtherLightsAsVertexLights = true;
  // The sounds a vehicle's audio takes when it is set up (TORV_Audio::Reset); none by default.
  std::shared_ptr<AudioMixerGroup> audioMixer;
  std::shared_ptr<AudioClip> engineLowClipOn, engineLowClipOff;
  std::shared_ptr<AudioClip> engineMedClipOn, engineMedClipOff;
  std::shared_ptr<AudioClip> engineHighClipOn, engineHighClipOff;
  std::shared_ptr<AudioClip> engineIdleClipOn, engineIdleClipOff;
  std::shared_ptr<AudioClip> engineStartClip, reversingClip, windClip, brakeClip;
  std::shared_ptr<AudioClip> wheelDeflateClip, wheelInflateClip, wheelFlatClip;
  std::shared_ptr<AudioClip> indicatorClip, bumpClip, NOSClip, turboClip;
  std::vector<std::shared_ptr<AudioClip>> gearClips, crashClips, blowoutClip, exhaustFlameClips;
  // Effect templates (prefab names; empty for none): the particles' collision and rim sparks
  // (TORV_Particles::Reset), exhaust smoke, and the blurred wheel disc.
  std::string contactParticles, scratchParticles, wheelSparkleParticles;
  std::string exhaustGas;
  std::string wheelBlur;

  // A new asset: the switches above and the package's default layer names.
  static TORV_Settings Create();

  // The shared asset: loaded on the first read and kept. When the resources have none, one log
  // line is written, a default asset answers, and the next read tries the load again.
  static std::shared_ptr<TORV_Settings> Instance();

  // The selected preset while presets are applied; none when `overrideBehavior` is off or the
  // index names no preset.
  const BehaviorType* SelectedBehavior() const;

  // Puts back to their defaults the values no run can work with (non-finite or non-positive
  // time steps and frame rates, an index outside the presets), one log line each.
  void Validate();
};

}  // namespace vex
