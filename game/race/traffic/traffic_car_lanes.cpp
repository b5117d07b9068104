/*
 * Turns a car's place in its lane, side-probe results and reports of the player alongside into one
 * lateral speed, positive toward the car's own right. Steer first checks the side it wants to move
 * to, then runs a lane change in stages: signal and wait out laneChangeDelay_, move to the target
 * centre, settle. lane_ keeps the old lane until the move settles, while targetLane_ already names
 * the new one. OnSideContact can override the speed directly, and its gap and side feed Steer
 * until StepSideContact lets them lapse.
 */
#include "game/race/traffic/traffic_car_lanes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/traffic/traffic_car.hpp"

namespace vex {
namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

// Forward parts of the five probe directions, front ray first. The outer rays slant away from the
// middle, so the fan also covers the road diagonally ahead and behind.
constexpr float kLongZ[5] = {5.f, 2.25f, 0.f, -2.25f, -5.f};
constexpr float kShortZ[5] = {0.36f, 0.18f, 0.f, -0.135f, -0.36f};

}  // namespace

// Keeps lane_ and drops any move away from it. The resting point is drawn up to 0.3 off the centre
// so that cars do not line up exactly.
void TrafficCarLanes::Reset() {
  lateralSpeed_ = 0.f;
  lateralTarget_ = 0.f;
  targetLane_ = lane_;
  laneTargetX_ = LaneX(lane_) + RunRandom::Traffic().Range(-0.3f, 0.3f);
  changingLane_ = false;
  urgePending_ = false;
}

void TrafficCarLanes::SetLane(int lane) {
  lane_ = targetLane_ = lane;
  laneTargetX_ = LaneX(lane) + RunRandom::Traffic().Range(-0.3f, 0.3f);
}

// Lanes outside 0 to 3 are clamped, so a bad index gives the nearest edge lane instead of reading
// past the table.
float TrafficCarLanes::LaneX(int lane) {
  return RunTuning::lanePositions[static_cast<std::size_t>(std::clamp(lane, 0, 3))];
}

// OnSideContact sets the count to 3, so the third step without a new report clears the contact. A
// gap of 100 then keeps the player's side out of Steer's tests.
void TrafficCarLanes::StepSideContact() {
  if (sideFrames_ > 0 && --sideFrames_ == 0) {
    sideContact_ = false;
    sideGap_ = 100.f;
    sideFloor_ = 0.f;
  }
}

void TrafficCarLanes::ClearSideContact() {
  sideContact_ = false;
  sideGap_ = 100.f;
  sideFloor_ = 0.f;
  sideFrames_ = 0;
}

// Casts five rays from one flank, side 0 being the car's left, and returns the sideways part of
// the nearest hit. With no hit it returns the full reach, 2.5 or 0.9.
float TrafficCarLanes::SideClearance(int sideIndex, bool longProbe) const {
  const float d = sideIndex == 0 ? 1.f : -1.f;
  const float w = longProbe ? 2.5f : 0.9f;
  const float* zdir = longProbe ? kLongZ : kShortZ;
  const float zs[5] = {car_.length_ / 2.f, car_.length_ / 4.f, 0.f, -car_.length_ / 4.f,
                       -car_.length_ / 2.f};
  const Transform& frame = car_.body ? *car_.body : car_.GetTransform();
  const std::uint32_t mask = static_cast<std::uint32_t>(PhysicsLayers::TrafficMask()) |
                             static_cast<std::uint32_t>(PhysicsLayers::PlayerMask()) |
                             static_cast<std::uint32_t>(PhysicsLayers::SideProbeMask());
  std::array<Physics::NearbyRay, 5> rays;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    // The rays start 0.3 inside the flank, so something touching the body is still in front of
    // them. The return value takes that 0.3 off again.
    const Vector3 localOrigin{d * (-car_.width_ / 2.f + 0.3f), -car_.height_ / 2.f + 0.7f, zs[i]};
    const Vector3 localDirection{-d * w, 0.f, zdir[i]};
    rays[i] = {frame.GetPosition() + frame.GetRotation() * localOrigin,
               frame.GetRotation() * localDirection.Normalized(), localDirection.Magnitude()};
  }
  std::array<RaycastHit, 5> hits;
  Physics::RaycastNearby(rays, hits, mask);
  float nearest = -1.f;
  Vector3 nearestDirection;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    if (hits[i].GetCollider() && (nearest < 0.f || hits[i].distance < nearest)) {
      nearest = hits[i].distance;
      nearestDirection = Vector3{-d * w, 0.f, zdir[i]}.Normalized();
    }
  }
  // The full reach comes back without the 0.3 taken off. A long-probe hit gives at most 2.5 - 0.3
  // = 2.2, so testing for 2.5 means that no ray hit anything.
  if (nearest < 0.f) return w;
  return std::abs(nearestDirection.x * nearest) - 0.3f;
}

float TrafficCarLanes::ClampedClearance(int sideIndex, bool longProbe) const {
  return std::clamp(SideClearance(sideIndex, longProbe), 0.01f, 100.f);
}

void TrafficCarLanes::Steer(float dt) {
  jitterTimer_ += dt;
  if (changingLane_) laneChangeElapsed_ += dt;
  // An oncoming car faces the other way, so world x is mirrored to make a positive offset mean too
  // far to its own right.
  const float flip = car_.oncoming_ ? -1.f : 1.f;
  const float x = car_.cachedPosition_.x;
  const float offset = (x - laneTargetX_) * flip;
  const bool needLeft =
      offset > 0.15f || (sideGap_ < 0.2f && playerSide_ == -1 && lateralTarget_ < 0.f);
  const bool needRight =
      offset < -0.15f || (sideGap_ < 0.2f && playerSide_ == 1 && lateralTarget_ > 0.f);
  float clearance = 1.f;
  bool blocked = false;
  if (needLeft) {
    clearance = ClampedClearance(0, false);
    blocked |= clearance < 0.4f;
  }
  if (needRight) {
    clearance = ClampedClearance(1, false);
    blocked |= clearance < 0.4f;
  }
  // Brakes harder the tighter the space: with dt 0.02 a clearance of 0.2 removes a fifth of the
  // speed, and 0.04 or less stops it at once. A lane change under way is not cancelled here, and
  // its clock runs on.
  if (blocked) {
    lateralTarget_ = 0.f;
    lateralSpeed_ += (0.f - lateralSpeed_) * Clamp01(2.f * dt / clearance);
    return;
  }
  if (car_.isPushed_) {
    lateralTarget_ = 0.f;
    lateralSpeed_ += (0.f - lateralSpeed_) * Clamp01(3.f * dt);
    return;
  }
  int chosen = -1;
  // WantsLaneChange must run on each step that gets here because it advances its own timer. It
  // also uses up the request, so a request that finds no room is dropped.
  if (WantsLaneChange(dt) && (chosen = ChooseLane(0, lane_)) >= 0) {
    const bool towardLeft = (chosen < lane_) != car_.oncoming_;
    car_.signals_.SetIndicators(towardLeft, !towardLeft);
    laneChangeElapsed_ = 0.f;
    changingLane_ = true;
    targetLane_ = chosen;
  }
  if (!changingLane_) {
    // Wide cars get a smaller tolerance, which also scales their correction and wander. An offset
    // of 0.3 gives a target speed of -0.09 for a narrow car and about -0.03 for a wide one. Within
    // the tolerance the last target stands.
    const float tol = car_.width_ > 2.2f ? 0.035f : 0.1f;
    if (std::abs(offset) > tol) lateralTarget_ = -offset * tol * 3.f;
    if (jitterTimer_ > 10.f) {
      jitterTimer_ = 0.f;
      laneTargetX_ = LaneX(targetLane_) + RunRandom::Traffic().Range(-4.f * tol, 4.f * tol);
    }
  } else if (laneChangeElapsed_ < laneChangeDelay_) {
    const float f = (x - LaneX(targetLane_)) * flip;
    // Half a lane's width less 0.3: beyond this the target lane clearly lies to one side, which
    // tells the probe where to look.
    const float half = (LaneX(1) - LaneX(0)) / 2.f - 0.3f;
    float clear = 100.f;
    if (f > half || needLeft) {
      clear = ClampedClearance(0, true);
    } else if (f < -half || needRight) {
      clear = ClampedClearance(1, true);
    }
    if (clear < 2.5f) {
      changingLane_ = false;
      urgePending_ = false;
      targetLane_ = lane_;
      car_.signals_.SetIndicators(false, false);
    }
  } else {
    // The move aims at the exact centre. SetLane draws a new off-centre resting point once the car
    // is within 0.1 of it.
    laneTargetX_ = LaneX(targetLane_);
    const float f = (x - laneTargetX_) * flip;
    if (f > -0.1f && f < 0.1f) {
      car_.signals_.SetIndicators(false, false);
      SetLane(targetLane_);
      changingLane_ = false;
      laneChangeElapsed_ = 0.f;
      urgePending_ = false;
    } else {
      lateralTarget_ = (f >= 0.1f ? -1.f : 1.f) * (urgent_ ? 1.f : 0.7f);
    }
  }
  // Eases toward the target, at dt 0.02 by a tenth of the difference. The clamp prevents overshoot
  // on steps longer than 0.2.
  lateralSpeed_ += (lateralTarget_ - lateralSpeed_) * Clamp01(5.f * dt);
}

// An urged change is granted at once with a 0.3 delay. Otherwise a draw is made after more than 10
// seconds, and about 30 in 100 succeed with the calmer 1.2 delay. Oncoming cars stay in their
// lane.
bool TrafficCarLanes::WantsLaneChange(float dt) {
  if (car_.oncoming_) return false;
  if (urgePending_) {
    urgePending_ = false;
    laneChangeTimer_ = 0.f;
    laneChangeDelay_ = 0.3f;
    urgent_ = true;
    return true;
  }
  laneChangeTimer_ += dt;
  if (laneChangeTimer_ <= 10.f) return false;
  laneChangeTimer_ = 0.f;
  if (RunRandom::Traffic().Range(0, 100) < 30 && !changingLane_) {
    laneChangeDelay_ = 1.2f;
    urgent_ = false;
    return true;
  }
  return false;
}

// Returns the neighbouring lane to take, or -1 when there is no room. Direction 1 tries the left
// first, 0 draws the order at random, and other values try the right first.
int TrafficCarLanes::ChooseLane(int direction, int lane) const {
  auto clear = [&](int sideIndex) { return ClampedClearance(sideIndex, true) >= 2.5f; };
  auto attempt = [&](int target, int sideIndex) { return clear(sideIndex) ? target : -1; };
  if (lane < 0 || lane > 3) return -1;
  // With two-way traffic the lanes pair up as 0 with 1 and 2 with 3, so a change never crosses
  // into the opposing half. For a car turned round in lane 0, lane 1 is on its left, hence side 0.
  if (LevelCatalog::Instance().CurrentLaneLayout() == LaneLayout::DualLine) {
    switch (lane) {
      case 0:
        return attempt(1, 0);
      case 1:
        return attempt(0, 1);
      case 2:
        return attempt(3, 1);
      default:
        return attempt(2, 0);
    }
  }
  if (lane == 0) return attempt(1, 1);
  if (lane == 3) return attempt(2, 0);
  bool leftFirst = direction == 1;
  if (direction == 0) leftFirst = RunRandom::Traffic().Range(0, 1000) >= 500;
  if (leftFirst) {
    if (clear(0)) return lane - 1;
    return attempt(lane + 1, 1);
  }
  if (clear(1)) return lane + 1;
  return attempt(lane - 1, 0);
}

void TrafficCarLanes::UrgeLaneChange() {
  // Ignored during a change, so repeated requests cannot restart its delay.
  if (!changingLane_) urgePending_ = true;
}

float TrafficCarLanes::OnSideContact(float push, float gap, int playerSide) {
  sideGap_ = gap;
  sideFrames_ = 3;
  playerSide_ = playerSide;
  sideContact_ = false;
  // A touch raises sideFloor_ to 0.05, which widens the limits from 0.2 to 0.25 here and from 0.08
  // to 0.13 below. A gap of 0.1 therefore takes the push only after a touch, which stops the
  // answer from flickering at the edge.
  if (!(gap < sideFloor_ + 0.2f)) return 0.f;
  if (gap < 0.08f) {
    sideContact_ = true;
    sideFloor_ = 0.05f;
    car_.signals_.Warn();
  }
  float room = 0.f;
  // With the player on the left the car can give way only to the right, so that side is probed and
  // a push back toward the player is refused.
  if (playerSide == -1) {
    room = ClampedClearance(1, false);
    if (push < 0.f) {
      lateralSpeed_ = 0.f;
      return 0.f;
    }
  } else if (playerSide == 1) {
    room = ClampedClearance(0, false);
    if (push > 0.f) {
      lateralSpeed_ = 0.f;
      return 0.f;
    }
  } else {
    return 0.f;
  }
  if (room <= 0.15f) {
    lateralSpeed_ = 0.f;
    return 0.f;
  }
  if (gap < sideFloor_ + 0.08f) {
    lateralSpeed_ = push;
    return push;
  }
  return lateralSpeed_;
}

}  // namespace vex
