#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

class MeshFilter;
class Transform;

// Visible size of an object from its renderers (active ones, the object's own included, except
// particle and trail renderers) and meshes. Meant for set-up time: the searches allocate.
class TORV_BoundsUtility {
 public:
  // Centre of the box around the renderers' world bounds; the zero vector without renderers.
  static Vector3 BoundsCenter(Transform& transform);
  // Largest half-size of that box measured with the object unrotated; 0 without renderers.
  static float BoundsMaxExtent(Transform& transform);
  // The mesh filter (active ones) with the largest mesh, measured unrotated; none without any.
  static MeshFilter* BiggestMeshFilter(Transform& transform);
  // Whether the object has any renderer of the set above.
  static bool HasRenderers(const Transform& transform);
};

}  // namespace vex
