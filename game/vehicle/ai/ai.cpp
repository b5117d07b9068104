/*
 * Drives a vehicle by itself: a navigation agent under the car plans the way, and each physics
 * step turns its desired velocity into steering and pedals. The mode's method sets the pedals,
 * FinishCommands adds steering and resolves conflicts, and the obstacle rays come last, so their
 * avoidance steer counts from the next step. Update hands the latest commands to the vehicle's
 * input component, watches for a stuck car and picks the nearest target among the candidates
 * collected by OnTriggerStay. A mode that has nothing to follow stops the car on the handbrake.
 */
#include "game/vehicle/ai/ai.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/navigation/nav_mesh_agent.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/ai/brake_zone.hpp"
#include "game/vehicle/ai/waypoint.hpp"
#include "game/vehicle/core/axle.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/named_layer.hpp"
#include "game/vehicle/core/raycasts.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {
namespace {

// Above these speeds (km/h) a turn eases off the throttle and leans on the brake.
constexpr float kWaypointTurnSpeed = 10.f;
constexpr float kTargetTurnSpeed = 30.f;
// Below this speed a firm brake becomes the handbrake, so the car holds still.
constexpr float kHoldSpeed = 5.f;
constexpr float kHoldBrake = 0.5f;
// Brake commands below this are dropped; in FollowTarget so are small throttles.
constexpr float kBrakeDeadZone = 0.15f;
constexpr float kFollowDeadZone = 0.05f;
// The agent is only a planner: it stands under the car, so its own speed matters only as the
// length of its desired velocity.
constexpr float kAgentRadius = 1.f;
constexpr float kAgentSpeed = 2.f;
constexpr float kAgentAngularSpeed = 250.f;
constexpr float kAgentAcceleration = 20.f;
constexpr float kAgentHeight = 1.f;

}  // namespace

TORV_AI::TORV_AI() = default;
TORV_AI::TORV_AI(const TORV_AI& other) = default;
TORV_AI::~TORV_AI() = default;

bool TORV_AI::RegisterInto(TORV_MainComponent& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  if (!addons) return false;
  addons->aiDriver = this;
  return true;
}

// Null ends the zone's hold, since FinishCommands checks the reference before using it.
void TORV_AI::SetBrakeZone(TORV_AIBrakeZone* zone) {
  activeBrakeZone = zone;
}

// Clears commands, avoidance and the stuck state, but leaves the waypoint index, laps, candidates
// and active brake zone as they are.
void TORV_AI::ResetState() {
  obstacle = nullptr;
  reversing = false;
  stuckTimer = 0.f;
  obstacleAhead = false;
  avoidanceSteer = 0.f;
  brake = handbrake = steer = throttle = 0.f;
  smoothedSteer_ = 0.f;
}

void TORV_AI::Awake() {
  TORV_Component::Awake();
  if (targetTag.empty()) targetTag = Texts::Get(VehicleTexts::kAITargetTag);
  // Update dereferences this record without a check, so it has to exist before the first frame.
  commands_ = std::make_shared<TORV_Inputs>();
}

void TORV_AI::Start() {
  if (!waypointsContainer) waypointsContainer = FindObjectOfType<TORV_AIWaypointsContainer>(true);
  GameObject& self = GetGameObject();
  GameObject* planner = GameObject::Create(Texts::Get(VehicleTexts::kAIAgentName), &GetTransform());
  auto* agent = planner->AddComponent<NavMeshAgent>();
  agent->radius = kAgentRadius;
  agent->speed = kAgentSpeed;
  agent->angularSpeed = kAgentAngularSpeed;
  agent->acceleration = kAgentAcceleration;
  agent->height = kAgentHeight;
  agent->avoidancePriority = 0;
  // The agent must not move or turn its own transform: Update pins it to the car's front wheels,
  // and the car moves by its own physics.
  agent->updatePosition = false;
  agent->updateRotation = false;
  navigationAgent = agent;
  auto* sphere = self.AddComponent<SphereCollider>();
  // As a trigger the sphere only reports what is inside it and pushes nothing away.
  sphere->SetTrigger(true);
  sphere->SetRadius(kDetectionRadius);
  detectionSphere = sphere;
  // The sphere sits on this object, so the object itself changes layer; a negative index leaves
  // the layer alone.
  if (const int layer = TORV_NamedLayer::Index(VehicleTexts::kDetectionLayer); layer >= 0)
    self.SetLayer(layer);
  candidates.reserve(8);
}

void TORV_AI::OnEnable() {
  TORV_Component::OnEnable();
  TORV_CarController* car = CarController();
  TORV_Events::RaiseAISpawned(car);
  SetOverrides(true);
}

void TORV_AI::OnDisable() {
  TORV_Component::OnDisable();
  TORV_Events::RaiseAIDestroyed(carController.Get());
  SetOverrides(false);
}

// Called with true on enabling and false on disabling, so a disabled driver gives the car back.
void TORV_AI::SetOverrides(bool on) {
  TORV_CarController* car = carController.Get();
  if (!car) return;
  car->externalControl = on;
  if (TORV_VehicleInput* input = car->VehicleInput()) input->overrideExternalInputs = on;
}

// How far ahead of this object the front wheels are, from the left wheel or else the right one; 0
// without a front axle or wheel. Both the planner's position and the start of the obstacle rays
// use it.
float TORV_AI::FrontOffset() const {
  TORV_CarController* car = carController.Get();
  const TORV_Axle* front = car ? car->FrontAxle() : nullptr;
  if (!front) return 0.f;
  const TORV_WheelCollider* wheel = front->leftWheelCollider.Get();
  if (!wheel) wheel = front->rightWheelCollider.Get();
  // Measured in this object's space: the wheel's own local place is relative to its axle.
  return wheel ? GetTransform().InverseTransformPoint(wheel->GetTransform().GetPosition()).z : 0.f;
}

void TORV_AI::Update() {
  TORV_CarController* car = carController.Get();
  if (!car) return;
  // Without control no record is handed over, and the stuck timer and target choice stand still.
  if (!car->canControl) {
    steer = throttle = brake = handbrake = 0.f;
    return;
  }
  if (NavMeshAgent* agent = navigationAgent.Get()) {
    agent->GetTransform().SetLocalPositionAndRotation({0.f, 0.f, FrontOffset()},
                                                      Quaternion::Identity());
  }
  // One record, rewritten and handed over every frame: the input component swaps in a fresh
  // record of its own whenever control changes hands.
  TORV_Inputs& record = *commands_;
  // Starting from a blank record returns the fields not set below to their defaults.
  record = TORV_Inputs();
  record.throttleInput = throttle;
  record.brakeInput = brake;
  record.steerInput = steer;
  record.handbrakeInput = handbrake;
  if (TORV_VehicleInput* input = car->VehicleInput()) input->OverrideInputs(commands_);
  CheckStuck(Time::DeltaTime());
  ChooseTarget();
}

void TORV_AI::CheckStuck(float dt) {
  // A follower this close to its target is meant to stand, so waiting there must not count as
  // being stuck.
  if (mode == AIMode::FollowTarget && PathLength() < static_cast<float>(followDistance)) {
    reversing = false;
    stuckTimer = 0.f;
    return;
  }
  const float speed = std::abs(carController->speed);
  // The timer grows only at low speed. It isn't restarted when reversing begins, so
  // kReverseSeconds counts from the same moment as kStuckSeconds and includes the time spent
  // stuck.
  if (speed <= kStuckSpeed) stuckTimer += dt;
  if (stuckTimer >= kStuckSeconds && !reversing) {
    reversing = true;
    ++stuckRecoveries_;
  }
  if (stuckTimer >= kReverseSeconds || speed >= kFreeSpeed) {
    reversing = false;
    stuckTimer = 0.f;
  }
}

void TORV_AI::ChooseTarget() {
  const Vector3 here = GetTransform().GetPosition();
  const float reach = static_cast<float>(chaseRadius);
  // Destroyed, inactive and distant candidates go first, so the loop below can dereference each
  // one left. The bound is chaseRadius in every mode.
  std::erase_if(candidates, [&](const Ref<Transform>& candidate) {
    return !candidate || !candidate->GetGameObject().IsActiveInHierarchy() ||
           Vector3::Distance(candidate->GetPosition(), here) > reach;
  });
  target = nullptr;
  float nearest = Mathf::Infinity;
  for (const Ref<Transform>& candidate : candidates) {
    // Squared distances order the candidates the same way without a square root; on a tie the
    // earlier candidate stays.
    const float distance = (candidate->GetPosition() - here).SqrMagnitude();
    if (distance < nearest) {
      nearest = distance;
      target = candidate;
    }
  }
}

// An absent agent or invalid path gives 0, which FollowTarget takes as having arrived: it brakes.
float TORV_AI::PathLength() const {
  const NavMeshAgent* agent = navigationAgent.Get();
  if (!agent || agent->GetPathStatus() == NavMeshPathStatus::PathInvalid) return 0.f;
  return agent->GetPath().Length();
}

float TORV_AI::SpeedLimitFactor(float speedKmh) const {
  // A limit of 0 or less means no limit, not a division by zero.
  if (!useSpeedLimit || speedLimit <= 0.f) return 1.f;
  // Throttle fades over the last tenth of the limit: with a limit of 100 the factor is 1 up to 90,
  // 0.5 at 95 and 0 from 100 on.
  return Mathf::Clamp01(10.f * (1.f - Mathf::Clamp01(speedKmh / speedLimit)));
}

void TORV_AI::SetDetectionRadius(float radius) {
  SphereCollider* sphere = detectionSphere.Get();
  // The mode methods call this every physics step, so the collider is touched only when the radius
  // differs.
  if (sphere && sphere->GetRadius() != radius) sphere->SetRadius(radius);
}

void TORV_AI::FixedUpdate() {
  // The methods called from here dereference the car and the agent without checking them again.
  if (!carController || !navigationAgent) return;
  Decide(Time::DeltaTime());
  if (avoidObstacles) CastObstacleRays();
}

void TORV_AI::Decide(float dt) {
  const Vector3 desired =
      GetTransform().InverseTransformDirection(navigationAgent->GetDesiredVelocity());
  // A sideways velocity of 0.4 gives a = 0.5 and b = 0.17; from 0.8 on, a is full lock and b a
  // third. The modes take b off the throttle and add it to the brake at speed.
  const float a = std::clamp(1.25f * desired.x, -1.f, 1.f);
  const float b = std::abs(a) / 3.f;
  bool driving = true;
  switch (mode) {
    case AIMode::FollowWaypoints:
      driving = FollowWaypoints(b);
      break;
    case AIMode::ChaseTarget:
      driving = ChaseTarget(b);
      break;
    case AIMode::FollowTarget:
      driving = FollowTarget(b);
      break;
    case AIMode::Off:
      break;
  }
  if (!driving) {
    Stop();
    return;
  }
  FinishCommands(a, dt);
}

void TORV_AI::ReportRoute(RouteProblem problem) {
  // Called every physics step, so only a change of problem is logged. Reporting None rearms it,
  // and a problem that returns is logged again.
  if (problem == routeProblem_) return;
  routeProblem_ = problem;
  const std::string_view key = problem == RouteProblem::NoContainer
                                   ? VehicleTexts::kAINoWaypointsContainer
                                   : VehicleTexts::kAIEmptyRoute;
  if (problem != RouteProblem::None) {
    LogVehicleText(LogLevel::Error, key, this, GetTransform().Root().GetGameObject().GetName());
  }
}

bool TORV_AI::FollowWaypoints(float b) {
  // A route needs no targets, so the detection sphere shrinks to nothing.
  SetDetectionRadius(0.f);
  TORV_AIWaypointsContainer* route = waypointsContainer.Get();
  if (!route) {
    ReportRoute(RouteProblem::NoContainer);
    return false;
  }
  if (route->waypoints.empty()) {
    ReportRoute(RouteProblem::NoWaypoints);
    return false;
  }
  ReportRoute(RouteProblem::None);
  // Returning false makes Decide call Stop, so the car stays on the handbrake once its laps are
  // done.
  if (stopAfterLaps && lapCount >= lapLimit) return false;
  const int count = static_cast<int>(route->waypoints.size());
  // Keeps the index valid if it was set out of range or the route became shorter.
  waypointIndex = std::clamp(waypointIndex, 0, count - 1);
  const TORV_Waypoint* waypoint = route->waypoints[static_cast<std::size_t>(waypointIndex)].Get();
  if (!waypoint) return false;
  const Vector3 point = waypoint->GetTransform().GetPosition();
  const float distance = Vector3::Distance(GetTransform().GetPosition(), point);
  navigationAgent->SetDestination(point);
  const float reach = static_cast<float>(waypointReachDistance);
  if (distance != 0.f && distance < reach) {
    // The pedals below still use the waypoint just reached; the next one becomes the destination
    // in the following step.
    ++waypointIndex;
    ++waypointsPassed;
    if (waypointIndex >= count) {
      waypointIndex = 0;
      ++lapCount;
    }
  }
  // Destination and progress are kept current while reversing, but the pedals are left to
  // FinishCommands.
  if (reversing) return true;
  const float speed = carController->speed;
  const float absolute = std::abs(speed);
  // The faster the car, the earlier it slows: with a reach of 20, 60 km/h gives 40 and 30 km/h
  // gives 20. Inside that distance the pedals are proportional only within 1 km/h of the
  // waypoint's target speed; beyond that they are fully on or off.
  const bool near = distance < absolute / 30.f * reach;
  throttle = near ? Mathf::Clamp01(waypoint->targetSpeed - absolute) : 1.f;
  if (useSpeedLimit) throttle *= SpeedLimitFactor(speed);
  brake = near ? Mathf::Clamp01(absolute - waypoint->targetSpeed) : 0.f;
  handbrake = 0.f;
  if (speed > kWaypointTurnSpeed) {
    // This may fall below 0; FinishCommands clamps it.
    throttle -= b;
    brake += b;
  }
  return true;
}

bool TORV_AI::ChaseTarget(float b) {
  SetDetectionRadius(static_cast<float>(chaseRadius));
  const Transform* chased = target.Get();
  if (!chased) return false;
  if (navigationAgent->IsOnNavMesh()) navigationAgent->SetDestination(chased->GetPosition());
  if (reversing) return true;
  const float speed = carController->speed;
  throttle = SpeedLimitFactor(std::abs(speed));
  brake = handbrake = 0.f;
  if (speed > kTargetTurnSpeed) {
    throttle -= b;
    brake += b;
  }
  return true;
}

bool TORV_AI::FollowTarget(float b) {
  SetDetectionRadius(static_cast<float>(followRadius));
  const Transform* followed = target.Get();
  if (!followed) return false;
  if (navigationAgent->IsOnNavMesh()) navigationAgent->SetDestination(followed->GetPosition());
  const float path = PathLength();
  if (reversing) return true;
  const float speed = std::abs(carController->speed);
  const float keep = static_cast<float>(followDistance);
  // The zone grows from the follow distance at standstill to five times it from 50 km/h on; at 25
  // km/h it is three times.
  const float zone = (std::min(1.f, speed / 50.f) * 4.f + 1.f) * keep;
  // A follow distance of 0 would divide by zero: the car then keeps right behind.
  const float t = Mathf::Clamp01(path / std::max(keep, 0.01f));
  const bool close = path < zone;
  // With a follow distance of 10 and a path of 9, t is 0.9, the throttle 0.4 and the brake 0.5; at
  // a path of 8 the brake is already full.
  throttle = close ? 6.f * t - 5.f : 1.f;
  throttle *= SpeedLimitFactor(speed);
  brake = close ? 5.f - 5.f * t : 0.f;
  handbrake = 0.f;
  if (speed > kTargetTurnSpeed) {
    throttle -= b;
    brake += b;
  }
  // This also lifts the negative throttle of a short path to 0.
  if (throttle < kFollowDeadZone) throttle = 0.f;
  if (brake < kFollowDeadZone) brake = 0.f;
  return true;
}

void TORV_AI::FinishCommands(float a, float dt) {
  const TORV_CarController& car = *carController;
  // Strong avoidance replaces the planned steering, so the route can't pull the car back towards
  // the obstacle.
  const float wanted = avoidanceSteer + (avoidanceOnly ? 0.f : a);
  smoothedSteer_ =
      smoothSteering ? Mathf::MoveTowards(smoothedSteer_, wanted, kSteerRate * dt) : wanted;
  smoothedSteer_ = std::clamp(smoothedSteer_, -1.f, 1.f);
  // A negative direction turns the same wanted side into the opposite steer.
  steer = smoothedSteer_ * static_cast<float>(car.direction);
  // Braking outweighs the throttle three to one. A half turn on an open route leaves 0.83 - 3 ×
  // 0.17, about 0.33; a full turn leaves none. This must precede the brake's dead zone, so even a
  // dropped brake eases the throttle.
  throttle = Mathf::Clamp01(throttle - 3.f * brake);
  brake = Mathf::Clamp01(brake);
  handbrake = Mathf::Clamp01(handbrake);
  // Reversing is commanded as full brake without throttle or handbrake, replacing whatever the
  // mode set.
  if (reversing) {
    throttle = 0.f;
    brake = 1.f;
    handbrake = 0.f;
  } else if (car.speed < kHoldSpeed && brake >= kHoldBrake) {
    brake = 0.f;
    handbrake = 1.f;
  }
  // Checked after reversing and holding, so a zone the car is too fast for overrides both.
  if (const TORV_AIBrakeZone* zone = activeBrakeZone.Get(); zone && car.speed > zone->targetSpeed) {
    throttle = 0.f;
    brake = 1.f;
    return;
  }
  if (brake < kBrakeDeadZone) brake = 0.f;
}

void TORV_AI::Stop() {
  steer = throttle = brake = 0.f;
  // Without this, smoothing would resume from the old steering angle when the car drives again.
  smoothedSteer_ = 0.f;
  handbrake = 1.f;
}

void TORV_AI::CastObstacleRays() {
  const auto spread = static_cast<float>(std::floor(raySpread));
  const auto third = static_cast<float>(std::floor(raySpread / 3.f));
  // A spread of 45 gives rays at 0, 15, 45, -45 and -15 degrees.
  const std::array<float, 5> angles{0.f, third, spread, -spread, -third};
  Transform& self = GetTransform();
  const Transform& root = self.Root();
  const Vector3 forward = self.Forward();
  const Vector3 up = self.Up();
  const Vector3 origin = self.GetPosition() + forward * FrontOffset();
  const Transform* chased = target.Get();
  const bool ignoring = mode == AIMode::Off || mode == AIMode::ChaseTarget;
  avoidanceSteer = 0.f;
  bool found = false;
  RaycastHit hit;
  for (float angle : angles) {
    const Vector3 direction = Quaternion::AngleAxis(angle, up) * forward;
    if (!TORV_Raycasts::FirstHitOutside(origin, direction, rayLength, obstacleLayers, root, hit)) {
      continue;
    }
    GameObject& struck = hit.GetCollider()->GetGameObject();
    // Chasing, the target itself is no obstacle, and nothing is without a target; switched off,
    // the rays only watch.
    if (ignoring && (mode == AIMode::Off || !chased || struck.GetTransform().IsChildOf(*chased))) {
      obstacle = found ? &struck : nullptr;
      continue;
    }
    // The centre ray marks an obstacle but favours no side. A side ray steers away from its hit,
    // harder the closer it is: at a quarter of the ray length on the positive side it adds -0.75.
    // Equal hits on both sides cancel out.
    if (angle != 0.f) {
      const float side = angle < 0.f ? -1.f : 1.f;
      avoidanceSteer -= side * (1.f - Mathf::Clamp01(hit.distance / rayLength));
    }
    obstacle = &struck;
    found = true;
  }
  obstacleAhead = found;
  avoidanceSteer = std::clamp(avoidanceSteer, -1.f, 1.f);
  avoidanceOnly = found && std::abs(avoidanceSteer) > 0.5f;
}

void TORV_AI::OnTriggerStay(Collider& other) {
  // Skipping triggers keeps other drivers' detection spheres from counting as targets.
  if (!IsEnabled() || other.IsTrigger()) return;
  Transform& root = other.GetTransform().Root();
  if (!root.GetGameObject().CompareTag(targetTag)) return;
  const Ref<Transform> candidate(&root);
  // The call repeats while a collider stays inside, and several colliders can share one root, so
  // each root is listed once.
  if (std::find(candidates.begin(), candidates.end(), candidate) == candidates.end()) {
    candidates.push_back(candidate);
  }
}

}  // namespace vex
