#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Collider;
class GameObject;
class NavMeshAgent;
class SphereCollider;
class Transform;
class TORV_AIBrakeZone;
class TORV_AIWaypointsContainer;
struct TORV_Inputs;

enum class AIMode { FollowWaypoints = 0, ChaseTarget = 1, FollowTarget = 2, Off = 3 };

// A computer driver. It plans with a navigation-mesh agent on a child object, looks for
// obstacles with five rays, backs out when it has been stuck for two seconds, slows down in
// brake zones, and hands its four commands (steer, throttle, brake, handbrake) to the vehicle's
// input component every frame in place of the player's. It follows a loop of waypoints, chases
// the nearest tagged target, or follows it at a distance.
class TORV_AI : public TORV_Component {
 public:
  TORV_AI();
  // Defined where the referenced types are complete: copying a handle needs them.
  TORV_AI(const TORV_AI& other);
  ~TORV_AI() override;

  // A car at or below this speed (km/h) for kStuckSeconds backs out, for at most
  // kReverseSeconds in all or until it passes kFreeSpeed either way.
  static constexpr float kStuckSpeed = 5.f;
  static constexpr float kStuckSeconds = 2.f;
  static constexpr float kReverseSeconds = 4.f;
  static constexpr float kFreeSpeed = 25.f;
  // Steer moves at most this much per second while smoothing.
  static constexpr float kSteerRate = 3.f;
  static constexpr float kDetectionRadius = 10.f;

  void ResetState() override;
  void SetBrakeZone(TORV_AIBrakeZone* zone);
  void ClearBrakeZone() { activeBrakeZone = nullptr; }
  // The agent's remaining path length: the corners' distances summed; 0 for no valid path.
  float PathLength() const;
  // How many times the car started backing out of a stuck position.
  int StuckRecoveries() const { return stuckRecoveries_; }

  Ref<TORV_AIWaypointsContainer> waypointsContainer;
  int waypointIndex = 0;
  std::string targetTag;
  AIMode mode = AIMode::FollowWaypoints;
  float rayLength = 10.f;
  float raySpread = 30.f;
  std::uint32_t obstacleLayers = LayerMask::kEverything;
  Ref<GameObject> obstacle;
  bool avoidObstacles = true;
  float avoidanceSteer = 0.f;
  bool obstacleAhead = false;
  float stuckTimer = 0.f;
  bool reversing = false;
  float steer = 0.f;
  float throttle = 0.f;
  float brake = 0.f;
  float handbrake = 0.f;
  bool useSpeedLimit = false;
  float speedLimit = 100.f;
  bool smoothSteering = true;
  int lapCount = 0;
  int lapLimit = 10;
  bool stopAfterLaps = false;
  int waypointsPassed = 0;
  int waypointReachDistance = 20;
  bool avoidanceOnly = false;
  int chaseRadius = 300;
  int followRadius = 300;
  int followDistance = 30;
  Ref<TORV_AIBrakeZone> activeBrakeZone;
  Ref<NavMeshAgent> navigationAgent;
  Ref<SphereCollider> detectionSphere;
  std::vector<Ref<Transform>> candidates;
  Ref<Transform> target;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(Collider& other) override;

 private:
  // Why a waypoint follower cannot drive, logged once each time the reason changes.
  enum class RouteProblem { None, NoContainer, NoWaypoints };

  void SetOverrides(bool on);
  void CheckStuck(float dt);
  void ChooseTarget();
  void Decide(float dt);
  // Each mode's commands; false sends the car to the stop step.
  bool FollowWaypoints(float b);
  bool ChaseTarget(float b);
  bool FollowTarget(float b);
  void FinishCommands(float a, float dt);
  void Stop();
  void CastObstacleRays();
  // The front axle's wheel, forward of this object; 0 without a front axle.
  float FrontOffset() const;
  // The speed-limit factor of the throttle for a speed, 1 without a limit.
  float SpeedLimitFactor(float speedKmh) const;
  void SetDetectionRadius(float radius);
  void ReportRoute(RouteProblem problem);

  std::shared_ptr<TORV_Inputs> commands_;
  // The smoothed steer, kept apart from the command: in reverse the command is its mirror.
  float smoothedSteer_ = 0.f;
  int stuckRecoveries_ = 0;
  RouteProblem routeProblem_ = RouteProblem::None;
};

}  // namespace vex
