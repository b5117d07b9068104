#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.hpp"

namespace vex {

class TORV_AI;
class TORV_AIWaypointsContainer;

// The demo scenes' AI circuit: an asphalt oval on a pad of its own, with a loop of waypoints,
// brake zones before both bends, a few barrels beside the line, and the navigation mesh baked
// from the pad and the barrels. AI cars spawn on the home straight.
class TORV_DemoCircuit {
 public:
  // Centre of the oval; the straights run along z.
  static constexpr Vector3 kCentre{-190.f, 0.f, 100.f};
  static constexpr float kHalfWidth = 50.f;     // from the centre to each straight
  static constexpr float kHalfStraight = 60.f;  // from the centre line to each bend
  static constexpr float kLaneWidth = 4.f;
  static constexpr float kStraightSpeed = 80.f;
  static constexpr float kBendSpeed = 50.f;
  static constexpr float kBrakeZoneSpeed = 55.f;
  static constexpr float kBrakeZoneLength = 40.f;
  // How close an AI car comes to a waypoint before it heads for the next one, metres.
  static constexpr int kReachDistance = 8;
  // The barrels stand this far beside the line, two inside and two outside.
  static constexpr float kBarrelOffset = 4.5f;

  // Builds the pad, barrels, route and brake zones and bakes the navigation mesh; answers the
  // route. Call inside the scene's construction.
  static TORV_AIWaypointsContainer& Build();
  // AI car `place` (from 0) of `of` cars spread evenly round the loop.
  static TORV_AI& SpawnCar(int place, int of);
  // The route's points in driving order (east straight northward first).
  static std::vector<Vector3> RoutePoints();
  // The barrels' centres.
  static std::array<Vector3, 4> BarrelPlaces();
};

}  // namespace vex
