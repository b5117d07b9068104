#include "game/vehicle/ai/waypoint.hpp"

#include "engine/core/game_object.hpp"

namespace vex {

void TORV_AIWaypointsContainer::CollectWaypoints() {
  waypoints.clear();
  for (TORV_Waypoint* waypoint : GetGameObject().GetComponentsInChildren<TORV_Waypoint>(true)) {
    waypoints.emplace_back(waypoint);
  }
}

}  // namespace vex
