#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

namespace vex {

// Bullet's rayTest, except that boxes and spheres (also inside bodies' compound shapes) are hit
// exactly. Bullet casts rays at convex shapes iteratively, to within a share of the shape's
// size: on a large ground box that is centimetres of noise in a wheel's suspension, or a miss.
// Results reach `callback` as they would from rayTest (compound children carry their index in
// the shape info's triangle index). A ray that starts inside a box or sphere does not hit it.
// Parts of the world beyond the nearest hit so far are not walked. The world's broadphase is
// Bullet's tree broadphase (btDbvtBroadphase), as every world of the engine's is.
void CastRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

// What one box query of the broadphase found, for several short rays inside that box: each ray
// then tests these objects alone instead of walking the broadphase tree again. A ray that leaves
// the box may miss objects outside it.
struct NearbyObjects {
  std::vector<const btBroadphaseProxy*> proxies;

  // Replaces the list with what the broadphase holds within [min, max] (boxes of the objects as
  // the broadphase keeps them, so possibly a little more), less `skip` (the rays' own body).
  void Query(btBroadphaseInterface& broadphase, const btVector3& min, const btVector3& max,
             const btBroadphaseProxy* skip = nullptr);
};

// CastRay against the objects of `nearby` only, with the same results for a ray in its box.
void CastRay(const NearbyObjects& nearby, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

}  // namespace vex
