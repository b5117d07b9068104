#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector3.hpp"

namespace vex {

// Vertices and triangles (three indices each, clockwise seen from the outside) of a collision
// mesh: the road pieces, props, or the points a convex hull is made of. Mesh colliders share it.
struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<std::int32_t> triangles;

  // Whole triangles whose three indices name existing vertices.
  bool IsValid() const;
};

}  // namespace vex
