#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "game/race/common/pusher.hpp"
#include "game/race/common/traffic_contact.hpp"
#include "game/race/traffic/traffic_car_lanes.hpp"
#include "game/race/traffic/traffic_car_signals.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {

class RoadSegment;
class TrafficCarLights;

// One kinematic traffic car. It drives along z (forward, or backward on the oncoming half of a
// two-way road), senses the nearest obstacle ahead with rays, brakes by time to contact, stops on
// contact and otherwise cruises toward a target speed it redraws now and then. Its lanes part
// keeps its lane, changes lanes and gives way to the player's car alongside; its signals part
// works its indicators, hazards, flash and horn. The player can push it (and through it a train
// of cars), bump it and stop it. The traffic manager steps it; it has no frame step of its own.
class TrafficCar : public Behaviour, public IPusher, public ITrafficContact {
 public:
  // Template fields.
  float minSpeed = 11.111f;
  float speedLow = 50.f;
  float speedHigh = 100.f;
  float hazardTime = 4.f;
  float hornVolume = 1.f;
  bool noBeepPattern = false;
  Ref<Transform> body;
  Ref<GameObject> forwardProximity;
  Ref<GameObject> oncomingProximity;
  Ref<Transform> visualBody;
  Ref<AudioSource> hornSource;
  Ref<TrafficCarLights> lights;

  // Identity, set by the manager.
  Ref<TrafficManager> manager;
  int carId = -1;
  int side = 0;
  RoadSegment* segment = nullptr;

  // IPusher.
  float GetSpeed() const override { return speed_; }
  void SetSpeed(float speed) override { SetTrainSpeed(speed, 0); }
  float GetMass() const override { return mass_; }

  // Steps called by the traffic manager.
  void DriveStep(float dt);
  void FrozenStep(float dt);
  void CheckSegment();
  void SetLane(int lane);
  void SetOncoming(bool oncoming);
  void AdvanceBy(float t);
  // Taken from the pool: a fresh start of its driving.
  void OnShown();

  // Calls of the player's car (ITrafficContact).
  int CarId() const override { return carId; }
  float Mass() const override { return mass_; }
  float Speed() const override { return speed_; }
  Vector3 Velocity() const override { return velocity_; }
  float BodyYaw() const override;
  Transform* Body() const override { return visualBody.Get(); }
  float Width() const override { return width_; }
  float Height() const override { return height_; }
  bool IsOncoming() const override { return oncoming_; }
  int SpawnGeneration() const override { return spawnGeneration_; }
  Transform& Root() override { return GetTransform(); }
  void SetDriving(bool driving) override { SetEnabled(driving); }
  void OnSideContact(float push, float distance, int direction) override {
    OnSideContact(push, distance, direction, 1);
  }
  void ForceStop() override;
  float BumpFromBehind(float speed) override;
  void AttachPusher(float speed, IPusher& pusher) override;
  float ChainLength() const override;
  float ChainMass() const override;
  void MakeWay() override;
  // Answers the lateral speed the car takes (0 when it does not give way); flag is ignored.
  float OnSideContact(float push, float gap, int playerSide, int /*flag*/) {
    return lanes_.OnSideContact(push, gap, playerSide);
  }
  void HideBody();
  bool IsAheadOf() const;
  bool AreHeadlightsOn() const;
  void SetHeadlights(bool on);
  // A high-beam flash sequence with the horn, once an obstacle has come toward the car for a
  // moment.
  void StartFlashing() { signals_.StartFlashing(); }
  // The horn volume from the stored sound-effect level; below 0.005 the horn is switched off.
  void ApplySoundSetting() { signals_.ApplySoundSetting(); }

  int Lane() const { return lanes_.Lane(); }
  int TargetLane() const { return lanes_.TargetLane(); }
  bool IsInWindow() const { return inWindow_; }
  bool IsStopped() const { return stopped_; }
  bool IsPushed() const { return isPushed_; }
  bool IsChangingLane() const { return lanes_.IsChangingLane(); }
  float TargetSpeed() const { return targetSpeed_; }
  float BrakeInput() const { return brakeInput_; }
  float LateralSpeed() const { return lanes_.LateralSpeed(); }
  float Length() const { return length_; }

  // Lamp requests, drawn by the car's lamps.
  bool LeftIndicator() const { return signals_.LeftIndicator(); }
  bool RightIndicator() const { return signals_.RightIndicator(); }
  bool HazardLights() const { return signals_.HazardLights(); }
  bool FlashRequested() const { return signals_.FlashRequested(); }
  bool HornRequested() const { return signals_.HornRequested(); }

  // For tests and the lane-change logic: the current obstacle reading.
  float ObstacleGap() const { return obstacleGap_; }
  float ObstacleSpeed() const { return obstacleSpeed_; }
  void SetSpeedForTest(float speed) { speed_ = targetSpeed_ = speed; }
  void SetTargetSpeed(float speed) { targetSpeed_ = speed; }
  // The target speed drawn from [low, high]: an even whole number.
  void PickTargetSpeed(bool fromCurrent);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  friend class TrafficCarLanes;

  void SetTrainSpeed(float speed, int depth);
  void ResetDriving();
  float InitialSpeed() const;
  void SenseAhead(float range, float dt);
  bool ContactStop(float dt);
  bool FollowBrake(float dt);
  void Cruise();
  bool ChainOverride(float dt);
  void Integrate(float dt, bool chained);
  bool TrackSegment();
  void UpdateWindow();

  float width_ = 2.f;
  float length_ = 5.f;
  float height_ = 3.f;
  float mass_ = 1500.f;
  bool started_ = false;
  Ref<Transform> camera_;
  IPusher* pusher_ = nullptr;
  Ref<TrafficCar> carAhead_;

  bool oncoming_ = false;

  float speed_ = 0.f;
  float targetSpeed_ = 0.f;
  float baseSpeed_ = 0.f;
  float acceleration_ = 0.f;
  float throttleInput_ = 0.f;
  float brakeInput_ = 0.f;
  float brakeLevel_ = 0.f;
  Vector3 velocity_;
  Vector3 cachedPosition_;
  float lastStepTime_ = 0.f;

  float obstacleGap_ = 500.f;
  float obstacleSpeed_ = 0.f;
  float stopGap_ = 0.f;
  float brakeMargin_ = 0.f;
  float followLatch_ = 0.f;

  bool inWindow_ = true;
  bool stopped_ = false;
  bool forcedStop_ = false;
  float forcedStopTimer_ = 0.5f;
  float brakeHold_ = -1.f;
  float targetSpeedTimer_ = 0.f;
  float approachTimer_ = 0.f;
  bool isPushed_ = false;
  int pushFrames_ = 0;
  bool isPushing_ = false;
  bool onRoad_ = false;
  int spawnGeneration_ = 0;
  double enabledAt_ = 0.0;

  TrafficCarLanes lanes_{*this};
  TrafficCarSignals signals_{*this};
};

}  // namespace vex
