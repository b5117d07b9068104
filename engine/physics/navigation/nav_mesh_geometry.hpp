#pragma once

#include <cstdint>
#include <vector>

namespace vex {

// The triangles a navigation mesh is baked from: every static (body-less, solid) collider in the
// world on the chosen layers. Boxes, meshes and terrains give their exact surfaces; other shapes
// give their bounding boxes.
struct NavMeshGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each, turned so that up-facing is walkable

  static NavMeshGeometry Collect(std::uint32_t layerMask);
};

}  // namespace vex
