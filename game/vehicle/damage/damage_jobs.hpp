#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector3.hpp"

namespace vex {

// The background steps of the damage component. Each owns copies of its input, taken on the
// main thread, and touches nothing else; its array goes back to the main thread, which writes
// it into the mesh.

// The vertices one mesh takes: its stored damaged (DeformJob) or start (RestoreJob) shape. A
// stored array that does not match the mesh's vertex count fails the step.
struct MeshShapeJob {
  std::vector<Vector3> shape;
  std::size_t meshVertexCount = 0;

  std::vector<Vector3> operator()(std::stop_token /*stop*/) {
    if (shape.size() != meshVertexCount) {
      throw std::length_error("a stored shape of " + std::to_string(shape.size()) +
                              " vertices for a mesh of " + std::to_string(meshVertexCount));
    }
    return std::move(shape);
  }
};
using DeformJob = MeshShapeJob;
using RestoreJob = MeshShapeJob;

// The vertex nearest to a point (both in the mesh's space): squared distances, a later vertex
// wins only when strictly nearer, the zero vector for no vertices.
struct NearestVertexJob {
  Vector3 point;
  std::vector<Vector3> vertices;

  static Vector3 Scan(const Vector3& point, const std::vector<Vector3>& vertices) {
    float best = std::numeric_limits<float>::infinity();
    Vector3 nearest;
    for (const Vector3& vertex : vertices) {
      const float distance = (vertex - point).SqrMagnitude();
      if (distance < best) {
        best = distance;
        nearest = vertex;
      }
    }
    return nearest;
  }
  Vector3 operator()(std::stop_token /*stop*/) const { return Scan(point, vertices); }
};

}  // namespace vex
