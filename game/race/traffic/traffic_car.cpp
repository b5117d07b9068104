/*
 * Drives one traffic car in steps that are called from outside. DriveStep senses the nearest
 * obstacle, chooses a brake or throttle input from its gap and speed, and lets Integrate turn that
 * input into motion. Pushing links cars into a train: speeds pass back through pusher_, while mass
 * and length are summed forward through carAhead_. CheckSegment keeps the car listed in the road
 * segment under it and despawns it when there is none. Start shifts the speed range before
 * ResetDriving uses it, so OnShown leaves the first reset to Start.
 */
#include "game/race/traffic/traffic_car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/time.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/run_math.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/road/road_manager.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/traffic/traffic_car_lights.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

// A pushed train is short; the cap only keeps a cycle of pushers from recursing for ever.
constexpr int kMaxTrainDepth = 64;

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

std::uint32_t Mask(std::int32_t a, std::int32_t b, std::int32_t c) {
  return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b) |
         static_cast<std::uint32_t>(c);
}

}  // namespace

void TrafficCar::Awake() {
  enabledAt_ = Time::RealtimeSinceStartupAsDouble();
  if (Transform* frame = body.Get()) {
    if (auto* box = frame->GetGameObject().GetComponent<BoxCollider>()) {
      const Vector3 scale = frame->GetLocalScale();
      width_ = box->GetSize().x * scale.x;
      length_ = box->GetSize().z * scale.z;
      height_ = box->GetSize().y * scale.y;
      // The mass follows the box's volume: 2 wide, 1.5 high and 5 long gives 15 * 35 = 525.
      // Without a body or a box the default sizes and mass stay.
      mass_ = height_ * length_ * width_ * 35.f;
    }
  }
  SetOncoming(false);
  if (Camera* main = Camera::Main()) camera_ = &main->GetTransform();
}

void TrafficCar::Start() {
  if (started_) return;
  started_ = true;
  const float base = manager ? manager->BaseSpeedKmh() / 3.6f : (speedLow + speedHigh) / 2.f;
  baseSpeed_ = base;
  ApplySoundSetting();
  SettingsEvents::soundEffectsChanged.Add(this, &TrafficCar::ApplySoundSetting);
  // Moves the range so that its middle is the base speed and its width is kept: 50 to 100 with a
  // base of 25 shifts by -50 and becomes 0 to 50.
  const float shift = base - (speedLow + speedHigh) / 2.f;
  speedLow += shift;
  speedHigh += shift;
  ResetDriving();
}

void TrafficCar::OnShown() {
  ++spawnGeneration_;
  // Restarts the one-second grace during which CheckSegment leaves the car alone.
  enabledAt_ = Time::RealtimeSinceStartupAsDouble();
  if (started_) ResetDriving();
}

void TrafficCar::OnDisable() {
  if (segment) {
    // The car must leave the occupant list while its segment is still known, or the segment would
    // go on counting it.
    segment->occupants[static_cast<std::size_t>(side)].Remove(carId);
    segment = nullptr;
  }
  signals_.Silence();
  forcedStop_ = false;
  lanes_.ClearSideContact();
}

float TrafficCar::InitialSpeed() const {
  if (oncoming_) return RunRandom::Traffic().Range(0.9f * speedLow, 0.7f * speedHigh);
  return baseSpeed_;
}

void TrafficCar::ResetDriving() {
  speed_ = targetSpeed_ = InitialSpeed();
  acceleration_ = 0.f;
  lanes_.Reset();
  stopped_ = false;
  isPushing_ = false;
  isPushed_ = false;
  pushFrames_ = 0;
  pusher_ = nullptr;
  carAhead_.Reset();
  obstacleGap_ = 500.f;
  obstacleSpeed_ = 0.f;
  signals_.ResetLamps();
  brakeHold_ = -1.f;
  cachedPosition_ = GetTransform().GetPosition();
}

void TrafficCar::SetTrainSpeed(float speed, int depth) {
  speed_ = speed;
  // pusher_ is not cleared when a push lapses, so isPushed_ decides whether the link still counts.
  if (!isPushed_ || !pusher_ || depth >= kMaxTrainDepth) return;
  if (auto* car = dynamic_cast<TrafficCar*>(pusher_)) {
    car->SetTrainSpeed(speed, depth + 1);
  } else {
    pusher_->SetSpeed(speed);
  }
}

void TrafficCar::UpdateWindow() {
  if (!manager || !camera_) {
    inWindow_ = true;
    return;
  }
  const float cameraZ = camera_->GetPosition().z;
  const float z = cachedPosition_.z;
  // The car is in the window when it is at most WindowAhead in front of the camera or WindowBehind
  // behind it, both ends included.
  inWindow_ = cameraZ >= z - manager->WindowAhead() && cameraZ <= z + manager->WindowBehind();
}

void TrafficCar::DriveStep(float dt) {
  lastStepTime_ = dt;
  cachedPosition_ = GetTransform().GetPosition();
  UpdateWindow();
  SenseAhead(170.f, dt);
  // Cleared before ContactStop, which sets it again for as long as the push lasts; ChainOverride
  // reads the result below.
  isPushing_ = false;
  // The first case that applies sets the inputs: contact, then the hold after a bump, a forced
  // stop, following and last cruising.
  if (!ContactStop(dt)) {
    if (brakeHold_ > 0.f) {
      lanes_.Halt();
      brakeInput_ = 1.f;
      brakeHold_ -= dt;
    } else {
      brakeHold_ = -1.f;
      if (forcedStop_) {
        // Beyond the usual 0 to 1 range: outside a push train Integrate turns a level of 5 into a
        // deceleration of 50 at normal time scale.
        brakeInput_ = 5.f;
        brakeLevel_ = 5.f;
      } else if (!FollowBrake(dt)) {
        Cruise();
        if (!lanes_.IsChangingLane()) {
          // Counts only cruising steps without a lane change; braking pauses the count and does
          // not restart it.
          targetSpeedTimer_ += dt;
          if (targetSpeedTimer_ > 8.f) {
            targetSpeedTimer_ = 0.f;
            PickTargetSpeed(false);
          }
        }
      }
    }
  }
  if (!lanes_.InSideContact()) lanes_.Steer(dt);
  const bool chained = ChainOverride(dt);
  // The brake bites at once but releases gradually: with a dt of 0.05 each step closes 20 percent
  // of the difference.
  if (brakeInput_ > brakeLevel_) {
    brakeLevel_ = brakeInput_;
  } else {
    brakeLevel_ += Clamp01(4.f * dt) * (brakeInput_ - brakeLevel_);
  }
  Integrate(dt, chained);
  signals_.StepHazard(dt, isPushed_);
  signals_.HornStep(dt);
  lanes_.StepSideContact();
  if (forcedStopTimer_ > 0.f) {
    forcedStopTimer_ -= dt;
  } else {
    forcedStop_ = false;
  }
  // A push lapses after 20 steps unless ContactStop or AttachPusher renews the count.
  if (pushFrames_ > 0 && --pushFrames_ == 0) isPushed_ = false;
}

void TrafficCar::FrozenStep(float dt) {
  cachedPosition_ = GetTransform().GetPosition();
  UpdateWindow();
  signals_.HornStep(dt);
}

void TrafficCar::SenseAhead(float range, float dt) {
  const std::uint32_t mask = Mask(PhysicsLayers::TrafficMask(), PhysicsLayers::PlayerMask(),
                                  PhysicsLayers::ObstacleMask());
  const Transform& frame = body ? *body : GetTransform();
  const Vector3 forward = frame.TransformDirection(Vector3::Forward());
  // The rays start 3.5 behind the front the car will have after this step, and the same 3.5 comes
  // off the hit distance below. A hit at 13.5 is a gap of 10, and one at 3 is an overlap of -0.5,
  // which a ray from the bumper could not report.
  const float z0 = speed_ * dt + length_ / 2.f - 3.5f;
  obstacleGap_ = 500.f;
  obstacleSpeed_ = 0.f;
  RaycastHit nearest;
  bool found = false;
  auto cast = [&](const Vector3& local, float length) {
    RaycastHit hit;
    const Vector3 origin = frame.GetPosition() + frame.GetRotation() * local;
    if (Physics::Raycast(origin, forward, hit, length, mask) && hit.distance > 0.f &&
        (!found || hit.distance < nearest.distance)) {
      nearest = hit;
      found = true;
    }
  };
  // Offsets in the body's axes, in metres: the body's scale sizes its box, not the rays.
  auto local = [&](float x, float y) { return Vector3{x, y, z0}; };
  // Inside the window three rays cover the car's width, shifted by its sideways motion, with the
  // outer two reaching a third of the range. Outside it a single centre ray does.
  if (inWindow_) {
    const float x = lanes_.LateralSpeed() * dt;
    const float y = -height_ / 2.f + 0.4f;
    cast(local(x - width_ / 2.f, y), range / 3.f);
    cast(local(x, y), range);
    cast(local(x + width_ / 2.f, y), range / 3.f);
  } else {
    cast(local(0.f, -height_ / 2.f + 0.7f), range);
  }
  if (!found || nearest.distance >= range) return;
  obstacleGap_ = nearest.distance - 3.5f;
  TrafficCar* ahead = TrafficManager::FindCar(nearest.GetCollider());
  carAhead_ = ahead;
  if (ahead) {
    obstacleSpeed_ = ahead->speed_;
    // Speeds are measured along this car's own travel, so an oncoming car counts as negative: 20
    // against 15 closes at 35, not at 5.
    if (ahead->oncoming_ && !oncoming_) obstacleSpeed_ = -obstacleSpeed_;
  } else {
    obstacleSpeed_ = TrafficManager::ObstacleSpeed(nearest.GetCollider());
    if (oncoming_) obstacleSpeed_ = -obstacleSpeed_;
  }
}

bool TrafficCar::ContactStop(float dt) {
  const float closing = (speed_ - obstacleSpeed_) * dt;
  // Accepts an overlap of 0.3 plus what this step closes: closing at 10 with a dt of 0.02 allows a
  // gap down to -0.5.
  const float lower = closing < 0.f ? -0.3f : -0.3f - std::min(closing, 100.f);
  const bool contact = lower < obstacleGap_ && obstacleGap_ < stopGap_;
  if (!contact) {
    stopGap_ = 0.f;
    return false;
  }
  // Widens the contact limit from 0 to 0.05 while touching, so that a tiny gap does not end the
  // contact.
  stopGap_ = 0.05f;
  brakeInput_ = 1.f;
  TrafficCar* ahead = carAhead_.Get();
  if (obstacleSpeed_ <= 0.f) {
    speed_ = 0.f;
    // Lifts the minSpeed floor in Integrate, which would otherwise set the car moving again on
    // this step; ResetDriving clears it.
    stopped_ = true;
  } else if (isPushed_ && ahead) {
    const float ma = ahead->mass_;
    const float m = mass_;
    // A weighted mean in which this car's mass counts twice. With equal masses, 16 behind 10 gives
    // (10 + 32) / 3 = 14; that gain of 4 is a hard bump, so this car drops to (10 + 28) / 3, about
    // 12.7, and hands that speed to its pusher.
    float v = (ma * ahead->speed_ + 2.f * m * speed_) / (ma + 2.f * m);
    v = std::clamp(v, 0.f, std::max(speed_, 0.f));
    const float old = ahead->BumpFromBehind(v);
    const float gain = v - old;
    if (gain > 1.5f) {
      speed_ = (old + 2.f * v) / 3.f;
      if (pusher_) pusher_->SetSpeed(speed_);
    } else if (gain > 0.75f) {
      speed_ = v;
      if (pusher_) pusher_->SetSpeed(v);
    } else {
      const float e = speed_ - SignedSqrt(obstacleGap_ + 0.04f);
      if (ahead->speed_ - 0.3f <= e) ahead->speed_ = e;
      // A gain of at most 0.75 is a steady push: this car links itself to the one ahead and renews
      // the link on each such step.
      ahead->pusher_ = this;
      ahead->isPushed_ = true;
      ahead->pushFrames_ = 20;
      isPushing_ = true;
    }
  } else if (obstacleSpeed_ <= speed_) {
    // Just below the obstacle's speed, so that the gap slowly opens again.
    speed_ = obstacleSpeed_ - 0.01f;
  }
  // With the brake on at zero speed Integrate reuses this value, so a leftover acceleration would
  // move a stopped car.
  acceleration_ = 0.f;
  speed_ = std::clamp(speed_, 0.f, 100.f);
  return true;
}

bool TrafficCar::FollowBrake(float dt) {
  // An obstacle coming toward the car is not braked for at this range; after more than 0.4 seconds
  // of it the car starts flashing.
  if (obstacleGap_ > 20.f && obstacleGap_ < 170.f && obstacleSpeed_ < 0.f &&
      !lanes_.IsChangingLane()) {
    approachTimer_ += dt;
    if (approachTimer_ > 0.4f) signals_.StartFlashing();
    return false;
  }
  // Also keeps the headway division below from dividing by zero.
  if (speed_ <= 0.f) return false;
  approachTimer_ = 0.f;
  signals_.DropFlashRequest();
  const float closing = speed_ - obstacleSpeed_;
  const float headway = obstacleGap_ / speed_;
  // The latch separates braking from release. At speed 20 braking starts under a headway of 2
  // seconds, a gap of 40, and then holds until 3 seconds, a gap of 60, or until the car no longer
  // closes in. Very small gaps brake regardless of closing speed.
  const bool brake =
      (closing > 0.1f && headway > 0.01f && headway < speed_ / 10.f + followLatch_) ||
      obstacleGap_ < brakeMargin_ + 1.5f;
  if (!brake) {
    followLatch_ = 0.f;
    brakeMargin_ = 0.f;
    return false;
  }
  throttleInput_ = 0.f;
  followLatch_ = 1.f;
  const float ttc = closing > 0.01f ? obstacleGap_ / closing : 100.f;
  // Harder for a short time to contact, softer for a long gap: speed 20, closing 10 and gap 30
  // give 20 / 3 / 10 - 900 / 3000, about 0.37.
  brakeInput_ = Clamp01(speed_ / ttc / 10.f - obstacleGap_ * obstacleGap_ / 3000.f);
  if (obstacleGap_ < 0.7f) {
    brakeInput_ = 1.f;
  } else if (obstacleGap_ < brakeMargin_ + 1.5f) {
    brakeMargin_ = 0.3f;
    brakeInput_ = Clamp01(brakeInput_ + 0.1f);
  }
  return true;
}

void TrafficCar::Cruise() {
  if (std::abs(targetSpeed_ - speed_) < 0.0001f) {
    // A throttle of 0.1 is neutral, because Integrate subtracts it before computing the
    // acceleration; 0 therefore coasts down slowly.
    throttleInput_ = 0.1f;
    brakeInput_ = 0.f;
  } else if (speed_ > targetSpeed_) {
    throttleInput_ = 0.f;
    const float over = speed_ - targetSpeed_;
    // Less than 1 too fast is left to coasting; 3 too fast brakes at 0.6.
    brakeInput_ = over < 1.f ? 0.f : Clamp01(0.2f * over);
  } else {
    const float d = 0.8f * (targetSpeed_ - speed_);
    throttleInput_ = d < 0.025f ? 0.125f : std::min(d, 0.9f) + 0.1f;
    brakeInput_ = 0.f;
  }
}

bool TrafficCar::ChainOverride(float dt) {
  // A pushed car at the head of its train may leave it under its own throttle. Other cars in a
  // push keep the speed that contact gave them, and Integrate moves them without acceleration.
  const bool pullingAway = isPushed_ && !isPushing_ && speed_ < targetSpeed_ &&
                           brakeInput_ < 0.05f && (throttleInput_ - 0.1f) * dt >= 0.02f;
  if (pullingAway || (!isPushed_ && !isPushing_)) return false;
  brakeInput_ = 0.5f;
  return true;
}

void TrafficCar::Integrate(float dt, bool chained) {
  // Raises a car that braked below minSpeed, which is also how it sets off again after a forced
  // stop.
  if (!stopped_ && !forcedStop_) speed_ = std::clamp(speed_, minSpeed, 100.f);
  float travel = 0.f;
  if (chained) {
    travel = speed_ * dt;
  } else {
    float acceleration = acceleration_;
    if (brakeInput_ <= 0.f) {
      acceleration = (throttleInput_ - 0.1f) / 1.5f;
    } else if (speed_ > 0.f) {
      acceleration = -10.f * brakeLevel_;
    }
    // The step is in scaled time while the rates are per real second; a zero scale moves
    // nothing and must not divide.
    const float scale = Time::TimeScale();
    acceleration_ = scale > 0.f ? acceleration / scale : 0.f;
    travel = speed_ * dt + acceleration_ * dt * dt / 2.f;
    // Braking stops a car; it never drives it backwards.
    speed_ = std::max(speed_ + acceleration_ * dt, 0.f);
    travel = std::max(travel, 0.f);
  }
  const float lateralSpeed = lanes_.LateralSpeed();
  velocity_ = GetTransform().TransformDirection(Vector3{lateralSpeed, 0.f, speed_});
  const float direction = oncoming_ ? -1.f : 1.f;
  GetTransform().SetPosition(Vector3{cachedPosition_.x + direction * lateralSpeed * dt,
                                     cachedPosition_.y, cachedPosition_.z + direction * travel});
  if (Transform* visual = visualBody.Get()) {
    // The body leans into a sideways move by 2 degrees per unit of speed, reaching its limit at
    // 2.25.
    const float yaw = std::clamp(2.f * lateralSpeed, -4.5f, 4.5f);
    visual->SetLocalRotation(Quaternion::Slerp(
        visual->GetLocalRotation(), Quaternion::Euler(Vector3{0.f, yaw, 0.f}), 2.f * dt));
  }
}

void TrafficCar::PickTargetSpeed(bool fromCurrent) {
  float hi = speedHigh;
  float lo = speedLow;
  if (fromCurrent) {
    // Starting the range at the current speed makes MakeWay aim for roughly this speed or more.
    lo = speed_;
    if (oncoming_) hi = 0.7f * speedHigh;
  } else if (oncoming_) {
    lo = 0.9f * speedLow;
    hi = 0.7f * speedHigh;
  }
  const float r = RunRandom::Traffic().Range(lo, hi);
  // Rounds down to an even number, so 61.7 becomes 60 and the result can fall slightly below lo.
  targetSpeed_ = 2.f * std::floor(r / 2.f);
}

void TrafficCar::CheckSegment() {
  if (Time::RealtimeSinceStartupAsDouble() - enabledAt_ <= 1.0) return;
  if (TrackSegment()) return;
  if (segment) segment->occupants[static_cast<std::size_t>(side)].Remove(carId);
  // Cleared before Despawn so that OnDisable does not remove the car from the segment again.
  segment = nullptr;
  if (manager) manager->Despawn(*this);
}

bool TrafficCar::TrackSegment() {
  RaycastHit hit;
  const Vector3 down = GetTransform().TransformDirection(Vector3::Down());
  RoadSegment* found = nullptr;
  if (Physics::Raycast(cachedPosition_ + Vector3{0.f, 1.f, 0.f}, down, hit, 20.f,
                       static_cast<std::uint32_t>(PhysicsLayers::RoadMask()))) {
    found = RoadManager::SegmentByCollider(hit.GetCollider());
  }
  if (!found) {
    // One miss after a hit is forgiven, as over a seam between segments; a second in a row reports
    // the road as lost.
    if (!onRoad_) return false;
    onRoad_ = false;
    return true;
  }
  RoadSegment* previous = segment;
  const std::size_t half = static_cast<std::size_t>(side);
  if (previous != found) {
    found->occupants[half].Add(carId);
    if (previous) previous->occupants[half].Remove(carId);
  }
  if (previous && manager) {
    // A quarter of the quota, at least 1: a quota of 12 refills below 3 cars on this side. This
    // runs for the segment held before the check, even if the car has not left it.
    const int q = manager->segmentQuota < 4 ? 1 : manager->segmentQuota / 4;
    if (static_cast<int>(previous->occupants[half].Size()) < q) {
      manager->RefillSegment(*previous, q, -1, side + 1, lastStepTime_);
    }
  }
  segment = found;
  onRoad_ = true;
  return true;
}

void TrafficCar::SetLane(int lane) {
  lanes_.SetLane(lane);
}

void TrafficCar::MakeWay() {
  lanes_.UrgeLaneChange();
  PickTargetSpeed(true);
}

void TrafficCar::SetOncoming(bool oncoming) {
  oncoming_ = oncoming;
  if (GameObject* object = oncomingProximity.Get()) object->SetActive(oncoming);
  if (GameObject* object = forwardProximity.Get()) object->SetActive(!oncoming);
  // InitialSpeed reads oncoming_, so the flag has to be set first.
  speed_ = targetSpeed_ = InitialSpeed();
}

void TrafficCar::AdvanceBy(float t) {
  Vector3 position = GetTransform().GetPosition();
  position.z += (oncoming_ ? -1.f : 1.f) * speed_ * t;
  GetTransform().SetPosition(position);
  cachedPosition_ = position;
}

float TrafficCar::BumpFromBehind(float speed) {
  const float previous = speed_;
  speed_ = speed;
  signals_.Warn();
  // DriveStep holds the full brake for these 1.2 seconds unless contact takes over.
  brakeHold_ = 1.2f;
  signals_.SetHazard(true);
  return previous;
}

void TrafficCar::AttachPusher(float speed, IPusher& pusher) {
  // A pusher more than 0.3 slower still attaches but does not slow the car down.
  if (speed >= speed_ - 0.3f) speed_ = speed;
  pusher_ = &pusher;
  isPushed_ = true;
  pushFrames_ = 20;
}

float TrafficCar::ChainMass() const {
  float total = mass_;
  const TrafficCar* car = this;
  // Walks forward while each car pushes the next; the cap ends the walk if the links form a loop.
  for (int depth = 0; car->isPushing_ && car->carAhead_ && depth < kMaxTrainDepth; ++depth) {
    car = car->carAhead_.Get();
    total += car->mass_;
  }
  return total;
}

float TrafficCar::ChainLength() const {
  float total = 8.f;
  const TrafficCar* car = this;
  for (int depth = 0; car->isPushing_ && car->carAhead_ && depth < kMaxTrainDepth; ++depth) {
    car = car->carAhead_.Get();
    // Each car counts as 8 whatever its real length, so a train of three is 24.
    total += 8.f;
  }
  return total;
}

void TrafficCar::ForceStop() {
  forcedStop_ = true;
  forcedStopTimer_ = 2.5f;
}

float TrafficCar::BodyYaw() const {
  if (!visualBody) return 0.f;
  float yaw = visualBody->GetLocalEulerAngles().y;
  yaw = std::fmod(yaw, 360.f);
  // Brings the angle into 0 to 360: -4.5 becomes 355.5.
  return yaw < 0.f ? yaw + 360.f : yaw;
}

void TrafficCar::HideBody() {
  if (body) body->GetGameObject().SetActive(false);
  if (forwardProximity) forwardProximity->SetActive(false);
  if (oncomingProximity) oncomingProximity->SetActive(false);
}

bool TrafficCar::AreHeadlightsOn() const {
  const TrafficCarLights* lamps = lights.Get();
  return lamps && lamps->AreHeadlightsOn();
}

void TrafficCar::SetHeadlights(bool on) {
  if (TrafficCarLights* lamps = lights.Get()) lamps->SetHeadlights(on);
}

bool TrafficCar::IsAheadOf() const {
  if (!manager || !manager->Player()) return false;
  // A car up to 2 units behind the player still counts as ahead.
  return cachedPosition_.z > manager->Player()->GetPosition().z - 2.f;
}

}  // namespace vex
