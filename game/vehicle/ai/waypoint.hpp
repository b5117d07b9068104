#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// One point of an AI route; its position is its object's.
class TORV_Waypoint : public TORV_GenericComponent {
 public:
  float targetSpeed = 100.f;  // km/h
};

// An AI route: the waypoints among this object's children, in hierarchy order, driven as a loop.
class TORV_AIWaypointsContainer : public TORV_GenericComponent {
 public:
  // Fills `waypoints` with every waypoint among the children, inactive ones included.
  void CollectWaypoints();

  std::vector<Ref<TORV_Waypoint>> waypoints;

 protected:
  void Awake() override { CollectWaypoints(); }
};

}  // namespace vex
