/*
 * Finds where the segment from `from` to `to` first enters a box or sphere, in closed form. The
 * shape type picks the method: a box is clipped against its three pairs of faces in its own frame,
 * a sphere is solved as a quadratic in world axes. Both write the fraction (0 at `from`, 1 at
 * `to`) and the world-space normal only once every rejection has passed, so a false answer leaves
 * the caller's values as they were.
 */
#include "engine/physics/ray_refine.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

namespace vex {
namespace {

bool RefineBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
               const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btVector3 start = pose.invXform(from);
  const btVector3 delta = pose.invXform(to) - start;
  const btVector3 half = box.getHalfExtentsWithMargin();
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar leave = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by zero. It misses if it runs outside
    // them; otherwise they set no limit.
    if (std::abs(delta[i]) < 1e-12f) {
      if (std::abs(start[i]) > half[i]) return false;
      continue;
    }
    // With half extent 1, start -3 and delta 4, t0 is 0.5 and t1 is 1, entering by the -1 face.
    btScalar t0 = (-half[i] - start[i]) / delta[i];
    btScalar t1 = (half[i] - start[i]) / delta[i];
    const btScalar face = delta[i] > 0 ? -1 : 1;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = face;
    }
    leave = std::min(leave, t1);
  }
  // The axis stays -1 for a zero-length ray; a negative entry means the start is inside or past
  // the box.
  if (axis < 0 || enter < 0 || enter > leave || enter > 1) return false;
  fraction = enter;
  btVector3 local(0, 0, 0);
  local[axis] = side;
  normal = pose.getBasis() * local;
  return true;
}

bool RefineSphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btVector3 offset = from - pose.getOrigin();
  const btVector3 delta = to - from;
  const btScalar a = delta.length2();
  const btScalar b = 2 * offset.dot(delta);
  const btScalar c = offset.length2() - sphere.getRadius() * sphere.getRadius();
  const btScalar disc = b * b - 4 * a * c;
  // Rejects a zero-length ray before the division by `a`, and a start inside the sphere (c < 0).
  if (a <= 0 || c < 0 || disc < 0) return false;
  const btScalar t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0 || t > 1) return false;
  fraction = t;
  normal = (offset + delta * t).normalized();
  return true;
}

}  // namespace

bool RefineRayHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar& fraction, btVector3& normal) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return RefineBox(static_cast<const btBoxShape&>(shape), pose, from, to, fraction, normal);
    case SPHERE_SHAPE_PROXYTYPE:
      return RefineSphere(static_cast<const btSphereShape&>(shape), pose, from, to, fraction,
                          normal);
    default:
      return false;
  }
}

}  // namespace vex
