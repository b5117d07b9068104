#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace vex {

// Bullet casts rays at convex shapes iteratively, to within a share of the shape's size, which
// on a large ground box is centimetres of noise in a wheel's suspension. For boxes and spheres
// the exact answer is cheap: this replaces the hit's fraction and normal with it. Answers false
// (hit unchanged) for other shapes, a ray that starts inside, or a miss.
bool RefineRayHit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                  const btVector3& to, btScalar& fraction, btVector3& normal);

}  // namespace vex
