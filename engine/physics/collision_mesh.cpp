/*
 * Checks only the index count and range; an empty mesh passes, as do degenerate triangles.
 */
#include "engine/physics/collision_mesh.hpp"

namespace vex {

bool CollisionMesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  for (std::int32_t index : triangles) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) return false;
  }
  return true;
}

}  // namespace vex
