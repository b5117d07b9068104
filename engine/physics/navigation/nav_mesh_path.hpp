#pragma once

#include <vector>

#include "engine/math/vector3.hpp"

namespace vex {

enum class NavMeshPathStatus {
  PathComplete,  // reaches the destination
  PathPartial,   // ends at the reachable point nearest the destination
  PathInvalid,   // no path (no mesh, or start or end off the mesh)
};

// A path over the navigation mesh: its corners from the start to the end.
struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  std::vector<Vector3> corners;

  // Sum of the distances between successive corners; 0 for fewer than two.
  float Length() const;
  void Clear() {
    status = NavMeshPathStatus::PathInvalid;
    corners.clear();
  }
};

}  // namespace vex
