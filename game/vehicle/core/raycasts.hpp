#pragma once

#include <cstdint>

#include "engine/math/vector3.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace vex {

class Transform;

// The package's casts that look past the vehicle casting them: the nearest solid collider along
// a ray that does not belong to `own` (that object and everything under it). Triggers are passed
// over, so a zone or a detection sphere never hides what stands behind it. A second object to
// look past (`alsoOwn`, a hitched trailer) may be given. Allocates nothing.
class TORV_Raycasts {
 public:
  static bool FirstHitOutside(const Vector3& origin, const Vector3& direction, float distance,
                              std::uint32_t layers, const Transform& own, RaycastHit& hit,
                              const Transform* alsoOwn = nullptr);
  // The same along the segment from `from` to `to`.
  static bool FirstHitBetween(const Vector3& from, const Vector3& to, std::uint32_t layers,
                              const Transform& own, RaycastHit& hit,
                              const Transform* alsoOwn = nullptr);
};

}  // namespace vex
