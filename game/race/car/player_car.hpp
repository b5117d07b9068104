#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/race/car/car_tuning.hpp"
#include "game/race/car/player_car_contacts.hpp"
#include "game/race/car/player_car_feel.hpp"
#include "game/race/car/player_car_lamps.hpp"
#include "game/race/car/player_car_motion.hpp"
#include "game/race/car/player_car_performance.hpp"
#include "game/race/car/player_car_sounds.hpp"
#include "game/race/car/player_car_steering.hpp"
#include "game/race/car/player_car_view_parts.hpp"
#include "game/race/car/player_drivetrain.hpp"
#include "game/race/common/player_car_interface.hpp"
#include "game/race/common/probe_hit.hpp"
#include "game/race/common/pusher.hpp"
#include "game/race/presentation/camera_offsets.hpp"
#include "game/race/presentation/rising_edge.hpp"

namespace vex {

class ICarExhaust;
class ITrafficContact;
class WheelEffects;

// Drives the player's car during a run. The car moves kinematically: forward along world z at
// its speed (from the drivetrain through a small force model) and sideways under steering, on
// a straight road with edges at x = -7.5 and +7.5. It senses traffic with rays, trades speed
// with the cars it touches, crashes on hard contacts, counts overtakes, eases the camera and
// body feel, and plays its own sounds. In menu and garage scenes it stays inert. Its forward
// motion is a plain model of what it knows at each step (`PlayerMotion`); its sideways motion,
// contacts, feel, sounds, lamps, view-dependent parts and drag tests are parts it owns, each in
// a file of its own, and its public calls pass through to them.
class PlayerCar : public Behaviour, public IPlayerCar, public IPusher {
 public:
  static constexpr float minimumRunSpeed = PlayerMotion::kMinimumRunSpeed;
  static constexpr float minimumStartSpeed = PlayerMotion::kMinimumStartSpeed;
  static constexpr float kRoadEdge = 7.5f;

  // What the run manager gives the car at spawn; each may be left empty.
  struct RunLinks {
    std::function<void()> stopClocks;
    std::function<void()> suspendFollowCameras;
    // True from a revive until its blink ends; impact sounds are held back meanwhile.
    std::function<bool()> reviveBlinkPending;
    // Turns a hit collider into its traffic car (the traffic manager's registry). Without it the
    // car looks for the traffic car on the collider's object and its parents.
    std::function<ITrafficContact*(const Collider&)> findCar;
  };

  // IPlayerCar
  int GetCameraView() const override { return cameraView; }
  void SetCameraView(int view) override { cameraView = view; }
  bool IsCrashed() const override { return crashed; }
  CarTuning& GetTuning() override { return *tuning_; }
  Event<Vector3, const std::vector<ProbeHit>&, bool>& Collided() override { return collided_; }
  Event<bool>& Overtook() override { return overtook_; }
  Event<int>& GearChanged() override { return gearChanged_; }
  Event<bool>& DriveDirectionChanged() override { return driveDirectionChanged_; }
  Event<bool>& OppositeLaneChanged() override { return oppositeLaneChanged_; }
  Event<bool>& HighSpeedChanged() override { return highSpeedChanged_; }
  Event<bool>& NitroAvailableChanged() override { return nitroAvailableChanged_; }
  Event<bool>& BoostChanged() override { return boostChanged_; }
  void ResetMotion(bool atMinimumSpeed) override;
  void ResetMotionWithFade(bool atMinimumSpeed) override;
  void ShiftBy(float x, float y, float z) override;
  void SetGear(int newGear, bool silent) override;
  void SetThrottle(float value) override;
  void SetBrake(float value) override;
  bool AreBrakeLightsLit() const override;
  void SetSpareInputA(float /*value*/) override {}
  void SetSpareInputB(float /*value*/) override {}
  void SetSteering(float value) override;
  float GetAppliedSteering() const override { return appliedSteering; }
  void ShiftUpPressed(bool held) override;
  void ShiftDownPressed(bool held) override;
  void SetGearSelector(GearSelector selector) override;
  void SetAutomaticGearbox(bool automatic) override;
  void SetHorn(bool on) override;
  void SetLightSwitch(bool on) override;
  bool IsLightSwitchOn() const override;
  void SetHeadlights(bool on) override;
  bool AreHeadlightsOn() const override;
  bool WasNitroUsed() const override { return nitroUsed; }
  void SetNitroButton(bool held) override;
  bool IsBoosting() const override;
  void SetNitroAmount(float amount) override;
  float GetNitroAmount() const override;
  bool IsExhaustFlameShown() const override;
  bool IsCrashEffectShown() const override;
  void SetAutoReverse(bool on) override { autoReverse = on; }
  void ResetStatistics() override;
  void BeginRun(bool setStartMark) override;
  void HaltRun(bool keepMinimum) override;
  float GetRpm() const override;
  float GetMaxRpm() const override;
  float GetRevGaugeA() const override;
  float GetRevGaugeB() const override;
  const std::string& GetGearLabel() const override;
  float GetTopSpeedKmh() const override { return topSpeedKmh; }
  float GetSpeedKmh() const override { return speedKmh; }
  float GetSpeed() const override { return speed; }
  float GetLateralSpeed() const override { return lateralSpeed; }
  float GetAbsoluteSpeed() const override { return speed < 0.0f ? -speed : speed; }
  int GetGearNumber() const override { return gear - 1; }
  bool IsAutomaticGearbox() const override { return automaticGearbox; }
  int GetDistance() const override;
  int GetSpareCounter() const override { return spareCounter; }
  void SetSpareFlag(int /*value*/) override {}
  void ApplyViewParts(int presentation) override;
  float GetOppositeLaneStreak() const override { return oppositeLaneStreak; }
  float GetOppositeLaneTime() const override { return oppositeLaneTime; }
  float GetHighSpeedStreak() const override { return highSpeedStreak; }
  float GetHighSpeedTime() const override { return highSpeedTime; }
  int GetOvertakeCount() const override { return overtakeCount; }
  Vector3 GetBodySize() const override { return Vector3(bodyWidth, bodyHeight, bodyLength); }
  Vector3 GetDashboardSway() const override { return feel_.Sway(); }
  CameraOffsets& GetCameraOffsets() override { return feel_.cameraOffsets; }
  Transform* GetCockpitAnchor() const override { return cockpitAnchor.Get(); }
  Transform* GetHoodAnchor() const override { return hoodAnchor.Get(); }
  Transform* GetChaseTarget() const override { return chaseTarget.Get(); }
  Transform* GetRacingAnchor() const override { return racingAnchor.Get(); }
  Transform* GetRootTransform() const override { return &GetTransform(); }
  BoxCollider* GetBodyCollider() const override { return bodyCollider.Get(); }
  PerformanceRecord MeasurePerformance(float step, float duration) override {
    return performance_.Measure(step, duration);
  }
  // The run's drag test, before its countdown: measures as above, then puts the car's motion and
  // drivetrain back as they were, so that the run in which the car was measured drives as every
  // later run of the launch does.
  PerformanceRecord MeasurePerformanceLeavingNoTrace(float step, float duration) {
    return performance_.MeasureLeavingNoTrace(step, duration);
  }
  PerformanceRecord MeasureDistanceTimes(float step) override {
    return performance_.MeasureDistanceTimes(step);
  }

  // IPusher (GetSpeed above)
  void SetSpeed(float value) override { speed = value; }
  float GetMass() const override;

  // Used by the run manager's end routines and the end-of-run animation.
  void SetImpactVolumes(float volume) { sounds_.SetImpactVolumes(volume); }
  void SetSpeedHint(float /*value*/) {}
  void StopScrapeSound() { sounds_.StopScrape(); }
  // The engine's layers go quiet for good, as the results come up.
  void StopEngineSound();

  PlayerCarSounds& Sounds() { return sounds_; }
  const PlayerCarFeel& Feel() const { return feel_; }
  const PlayerCarContacts& Contacts() const { return contacts_; }

  RunLinks run;

  // Tuning values (template).
  float yawFactor = 20.0f;
  float crashThreshold = 120.0f;
  float steerResponseBase = 6.0f;
  float steerResponsePerKmh = 0.006f;
  float lateralSpeedPerKmh = 0.013f;
  float yawRateFactor = 50.0f;
  float lateralRateFactor = 5.0f;

  // References (template).
  Ref<BoxCollider> bodyCollider;
  Ref<Transform> yawPivot;
  Ref<Transform> pitchPivot;
  Ref<Transform> rollPivot;
  Ref<Transform> racingAnchor;
  Ref<Transform> cockpitAnchor;
  Ref<Transform> hoodAnchor;
  Ref<Transform> chaseTarget;
  Ref<GameObject> leftSparks;
  Ref<GameObject> rightSparks;
  Ref<GameObject> crashEffect;
  Ref<GameObject> hiddenAtStart;
  Ref<GameObject> menuMirroredPart;
  Ref<AudioSource> impactSound;
  Ref<AudioSource> crashSound;
  Ref<AudioSource> scrapeSound;
  Ref<AudioSource> overtakeSound;
  Ref<AudioSource> hornSound;
  Ref<AudioSource> windSound;
  // The crash clips it picks from: one list for a crash, one for knocking a car away while
  // boosting (the sound bank's, which the scene's sound player holds too).
  std::vector<std::shared_ptr<AudioClip>> crashClips;
  std::vector<std::shared_ptr<AudioClip>> knockAwayClips;

  // Run state.
  float speed = minimumStartSpeed;
  float speedKmh = 0.0f;
  float acceleration = 0.0f;
  float lateralSpeed = 0.0f;
  float previousLateralSpeed = 0.0f;
  float lateralAcceleration = 0.0f;
  float topSpeedKmh = 0.0f;
  float startZ = 0.0f;
  float distance = 0.0f;
  float oppositeLaneTime = 0.0f;
  float oppositeLaneStreak = 0.0f;
  float highSpeedTime = 0.0f;
  float highSpeedStreak = 0.0f;
  int overtakeCount = 0;
  int spareCounter = 0;
  bool nitroUsed = false;
  bool crashed = false;
  bool halted = false;
  bool haltKeepsMinimum = false;
  bool preRun = true;
  bool showroom = false;
  int gear = 1;
  float throttle = 0.0f;
  float brake = 0.0f;
  float steering = 0.0f;
  float rawSteering = 0.0f;
  float appliedSteering = 0.0f;
  float steerSmoothed = 0.0f;
  float wheelTurn = 0.0f;
  bool automaticGearbox = false;
  bool autoReverse = false;
  bool horn = false;
  int cameraView = 0;
  float steerResponse = 0.0f;
  float lateralScale = 0.0f;
  float lastLateralX = 0.0f;
  bool scraping = false;
  float chainResistance = 0.0f;
  float chainMass = 0.0f;
  float bodyWidth = 0.0f;
  float bodyHeight = 0.0f;
  float bodyLength = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class PlayerCarContacts;
  friend class PlayerCarFeel;
  friend class PlayerCarPerformance;
  friend class PlayerCarSounds;
  friend class PlayerCarSteering;

  // Driving.
  // Steps the wheels and the drivetrain and gathers what the motion model needs.
  MotionInput GatherMotion(float step, float steer, bool silent);
  // The force model alone, as the drag tests drive it.
  float ForceModel(float step, bool silent);
  void IntegrateSpeed(float step, float accelerationValue, bool silent);
  void ApplySpeed(float step, float newSpeed, float accelerationValue, bool silent);
  void OppositeLaneStep(float dt);
  void RequestGear(int newGear);
  float Grip() const;
  void CheckTemplateOnce();

  // Companions found at creation.
  Ref<PlayerDrivetrain> drivetrain_;
  Ref<WheelEffects> wheelEffects_;
  Ref<CarTuning> tuning_;
  ICarExhaust* exhaust_ = nullptr;
  Ref<Object> exhaustObject_;

  // Owned parts.
  PlayerCarContacts contacts_{*this};
  PlayerCarFeel feel_{*this};
  PlayerCarSounds sounds_{*this};
  PlayerCarLamps lamps_;
  PlayerCarViewParts viewParts_{*this};
  PlayerCarPerformance performance_{*this};
  PlayerCarSteering lateral_{*this};
  RisingEdge gearChangedEdge_;

  bool firstEnable_ = true;
  bool shiftUpHeld_ = false;
  bool shiftDownHeld_ = false;
  bool crashedThisFrame_ = false;
  bool templateChecked_ = false;
  ListenerId soundListener_;

  Event<Vector3, const std::vector<ProbeHit>&, bool> collided_;
  Event<bool> overtook_;
  Event<int> gearChanged_;
  Event<bool> driveDirectionChanged_;
  Event<bool> oppositeLaneChanged_;
  Event<bool> highSpeedChanged_;
  Event<bool> nitroAvailableChanged_;
  Event<bool> boostChanged_;
};

}  // namespace vex
