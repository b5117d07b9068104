/*
 * Measures a path by adding up the legs between neighbouring corners.
 */
#include "engine/physics/navigation/nav_mesh_path.hpp"

namespace vex {

float NavMeshPath::Length() const {
  float length = 0.f;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    length += Vector3::Distance(corners[i - 1], corners[i]);
  }
  return length;
}

}  // namespace vex
