#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace vex {

// Bullet's rayTest, except that boxes and spheres (also inside bodies' compound shapes) are hit
// exactly. Bullet casts rays at convex shapes iteratively, to within a share of the shape's
// size: on a large ground box that is centimetres of noise in a wheel's suspension, or a miss.
// Results reach `callback` as they would from rayTest (compound children carry their index in
// the shape info's triangle index). A ray that starts inside a box or sphere does not hit it.
void CastRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

}  // namespace vex
