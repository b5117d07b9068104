/*
 * Answers ray, sweep and overlap queries against the Bullet world and holds the global physics
 * settings. A query checks its arguments, gets the world from QueryWorld, which may first sync
 * moved transforms, and passes Bullet a callback object. That object turns away unwanted objects
 * at the bounds stage through MayHit, then judges each reported hit by its collider, and the
 * outcome is converted to engine types. Settings and scratch lists are unguarded statics shared
 * between calls, so queries have to run one at a time.
 */
#include "engine/physics/physics.hpp"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine_system.hpp"
#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layer_collision_matrix.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/ray_cast.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

// The initial values here are also the ones ResetForTests restores.
struct Settings {
  Vector3 gravity{0.f, -9.81f, 0.f};
  bool autoSyncTransforms = true;
  bool queriesHitTriggers = true;
};

Settings& GetSettings() {
  static Settings settings;
  return settings;
}

// Bullet needs a finite ray; nothing in a scene is this far away.
constexpr float kLongestRay = 1e6f;

// What one query accepts, with the trigger choice already settled to yes or no so that the
// callbacks need not look at the global settings.
struct QueryFilter {
  std::uint32_t layerMask;
  bool hitTriggers;

  bool Accepts(const Collider& collider) const {
    return collider.IsInWorld() && LayerMask::Contains(layerMask, collider.GetLayer()) &&
           (hitTriggers || !collider.IsTrigger());
  }
};

QueryFilter MakeFilter(std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  // An explicit Collide wins over the global setting, UseGlobal follows it, and any other value
  // leaves triggers out.
  const bool hit =
      triggers == QueryTriggerInteraction::Collide ||
      (triggers == QueryTriggerInteraction::UseGlobal && GetSettings().queriesHitTriggers);
  return {layerMask, hit};
}

// Prepares the world for a query; nullptr when there is nothing to query.
btDiscreteDynamicsWorld* QueryWorld() {
  PhysicsWorld* world = EngineSystems::TryGet<PhysicsWorld>();
  if (!world) return nullptr;
  // Syncing before the world is handed out lets a query see objects where they were just moved to.
  // With the setting off, callers have to call SyncTransforms themselves.
  if (GetSettings().autoSyncTransforms) world->SyncTransforms();
  return &world->Bullet();
}

// Whether the bounds test lets Bullet go on to the shape: static colliders are filtered here,
// bodies child by child once a child is hit.
bool MayHit(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  // A body may carry several colliders with different layers or trigger flags, so it cannot be
  // refused as a whole; addSingleResult applies the filter once the child is known.
  if (!PhysicsWorld::IsColliderObject(object)) return true;
  const Collider* collider = PhysicsWorld::ColliderOf(object, -1);
  return collider && filter.Accepts(*collider);
}

Collider* HitCollider(const btCollisionObject* object,
                      const btCollisionWorld::LocalShapeInfo* info) {
  // For compound shapes Bullet puts the child's index into m_triangleIndex. Without shape info
  // there is no child to pick, hence -1.
  return PhysicsWorld::ColliderOf(object, info ? info->m_triangleIndex : -1);
}

}  // namespace

// Ray helpers that need the collider's Bullet state.
class RayProbe {
 public:
  // A cast from inside a convex shape leaves it rather than entering it; such hits are dropped.
  // Meshes and terrains are hit from their front faces only, so they need no test.
  static bool StartsInside(const Collider& collider, const btVector3& origin) {
    const btCollisionShape* shape = collider.slot_.shape.shape.get();
    if (!shape || !shape->isConvex()) return false;
    // A collider with its own Bullet object was given this very pose when it was synced.
    const btTransform pose = collider.slot_.object ? collider.slot_.object->getWorldTransform()
                                                   : PhysicsWorld::ShapeWorldTransform(collider);
    // The cheap test decides when it is sure; only 0 goes on to the iterative solver.
    if (const int side = SideOfBox(*shape, pose, origin); side != 0) return side < 0;
    btGjkEpaSolver2::sResults results;
    // The solver measures from a sphere, and radius 0 reduces it to the point itself. A negative
    // distance means the point is inside.
    const btScalar distance = btGjkEpaSolver2::SignedDistance(
        origin, 0.f, static_cast<const btConvexShape*>(shape), pose, results);
    return distance < 0.f;
  }

 private:
  // Most rays that hit a box start well away from it (a car's look-ahead meets the cars in
  // front), or deep inside it (the same look-ahead leaves its own car's box): then the
  // iterative distance test (whose "inside" is the box rounded by its margin, to within its
  // tolerance) can only give that answer, and is skipped. 1 clearly outside, -1 inside the box
  // less its margin (a margin's depth inside the rounded box), 0 otherwise or not a box.
  static int SideOfBox(const btCollisionShape& shape, const btTransform& pose,
                       const btVector3& origin) {
    constexpr btScalar kClearance = 0.01f;
    if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return 0;
    const auto& box = static_cast<const btBoxShape&>(shape);
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    // In the box's own space its faces line up with the axes and it is symmetric about the centre,
    // so comparing absolute coordinates is enough even for a turned box.
    const btVector3 local = pose.invXform(origin);
    bool inCore = true;
    for (int axis = 0; axis < 3; ++axis) {
      // With a half extent of 1 and a core of 0.96, a coordinate of 1.02 is clearly outside, 0.9
      // counts as in the core, and 0.98 is left undecided. One axis outside settles it, whereas
      // being inside takes all three.
      if (std::abs(local[axis]) - half[axis] > kClearance) return 1;
      inCore = inCore && std::abs(local[axis]) < core[axis];
    }
    return inCore ? -1 : 0;
  }
};

namespace {

// Keeps the single nearest accepted hit. Bullet shortens the ray to the fraction addSingleResult
// returns, so an accepted hit returns its own fraction and a refused one returns the current limit
// unchanged, which leaves colliders behind it reachable.
class NearestRay final : public btCollisionWorld::RayResultCallback {
 public:
  NearestRay(const btVector3& from, const QueryFilter& filter) : from_(from), filter_(filter) {
    // StartsInside depends on this flag: it skips concave shapes because their back faces are
    // never reported.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    Collider* collider = HitCollider(result.m_collisionObject, result.m_localShapeInfo);
    // The inside test comes last because it may run the iterative solver, which is wasted on a hit
    // that another condition already refuses.
    if (!collider || !filter_.Accepts(*collider) || result.m_hitFraction >= m_closestHitFraction ||
        RayProbe::StartsInside(*collider, from_)) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    // Bullet reports some normals in the object's space; the basis rotates those into world space.
    normal = normalInWorld ? result.m_hitNormalLocal
                           : result.m_collisionObject->getWorldTransform().getBasis() *
                                 result.m_hitNormalLocal;
    collider_ = collider;
    return result.m_hitFraction;
  }
  Collider* collider_ = nullptr;
  btVector3 normal;

  // The nearest hit into `hit`, when there is one.
  bool Result(const btVector3& from, const btVector3& to, float length, RaycastHit& hit) const {
    // On a miss `hit` is left as the caller passed it.
    if (!collider_) return false;
    // The fraction is a share of the whole ray: 0.25 of a 40 m ray is 10 m.
    hit.distance = m_closestHitFraction * length;
    hit.point = FromBullet(from.lerp(to, m_closestHitFraction));
    hit.normal = FromBullet(normal.normalized());
    hit.collider = collider_;
    hit.rigidbody = collider_->GetAttachedRigidbody();
    return true;
  }

 private:
  btVector3 from_;
  QueryFilter filter_;
};

// Every collider along a ray, each once at its nearest hit, into a reused buffer.
class AllRays final : public btCollisionWorld::RayResultCallback {
 public:
  AllRays(const btVector3& from, const QueryFilter& filter, std::vector<RaycastHit>& hits,
          float length)
      : from_(from), filter_(filter), hits_(hits), length_(length) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    Collider* collider = HitCollider(result.m_collisionObject, result.m_localShapeInfo);
    if (!collider || !filter_.Accepts(*collider) || RayProbe::StartsInside(*collider, from_)) {
      // m_closestHitFraction is never lowered in this class, so Bullet follows the ray to its end
      // instead of stopping at the nearest hit.
      return m_closestHitFraction;
    }
    const float distance = result.m_hitFraction * length_;
    auto same = std::find_if(hits_.begin(), hits_.end(),
                             [&](const RaycastHit& hit) { return hit.collider.Get() == collider; });
    // One collider can be hit more than once, for example through several triangles of a mesh.
    // Hits at 7 m and then 4 m leave one entry at 4 m; in the other order the second is ignored.
    if (same != hits_.end() && same->distance <= distance) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorld
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit& hit = same != hits_.end() ? *same : hits_.emplace_back();
    // The point is not set here: RaycastNonAlloc fills it in for the entries it returns.
    hit.distance = distance;
    hit.normal = FromBullet(normal);
    hit.collider = collider;
    hit.rigidbody = collider->GetAttachedRigidbody();
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;
  }

 private:
  btVector3 from_;
  QueryFilter filter_;
  std::vector<RaycastHit>& hits_;
  float length_;
};

// The sweep counterpart of NearestRay: it narrows m_closestHitFraction in the same way, but needs
// no inside test because hits at the very start are refused by their fraction.
class NearestSweep final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit NearestSweep(const QueryFilter& filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    Collider* collider = HitCollider(result.m_hitCollisionObject, result.m_localShapeInfo);
    // A sphere that already overlaps a collider at its start does not report it.
    if (!collider || !filter_.Accepts(*collider) || result.m_hitFraction <= 1e-6f ||
        result.m_hitFraction >= m_closestHitFraction) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    normal = normalInWorld ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                 result.m_hitNormalLocal;
    // Despite its name Bullet gives this point in world space, so unlike the normal it needs no
    // conversion.
    point = result.m_hitPointLocal;
    collider_ = collider;
    return result.m_hitFraction;
  }
  Collider* collider_ = nullptr;
  btVector3 normal;
  btVector3 point;

 private:
  QueryFilter filter_;
};

// Colliders touching a probe shape, each once.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject* probe, const QueryFilter& filter,
                   std::span<Collider*> results)
      : probe_(probe), filter_(filter), results_(results) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter_); }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int part0,
                           int index0, const btCollisionObjectWrapper* wrap1, int part1,
                           int index1) override {
    // Bullet may pass the probe as either object of the pair, so the collider, its index and its
    // part must all be taken from the other side.
    const bool firstIsProbe = wrap0->getCollisionObject() == probe_;
    Collider* collider =
        PhysicsWorld::ColliderOf((firstIsProbe ? wrap1 : wrap0)->getCollisionObject(),
                                 firstIsProbe ? index1 : index0, firstIsProbe ? part1 : part0);
    if (!collider || !filter_.Accepts(*collider)) return 0;
    const auto end = results_.begin() + count;
    // Bullet reports contact points, so one collider can arrive several times. The search covers
    // only the filled slots, as the rest still hold what the caller left there.
    if (std::find(results_.begin(), end, collider) != end) return 0;
    // The caller's span sets the limit; a collider found after it is full is not stored.
    if (count < results_.size()) {
      results_[count++] = collider;
    } else {
      ++overflow;
    }
    return 0;
  }
  std::size_t count = 0;
  std::size_t overflow = 0;

 private:
  const btCollisionObject* probe_;
  QueryFilter filter_;
  std::span<Collider*> results_;
};

bool PrepareRay(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from,
                btVector3& to, float& length) {
  const Vector3 unit = direction.Normalized();
  // Written as a negation so that a NaN distance is refused along with zero and negative ones. The
  // second test catches a direction with no length.
  if (!(maxDistance > 0.f) || unit.SqrMagnitude() == 0.f) return false;
  // An infinite distance becomes kLongestRay. Since the direction is normalised, maxDistance is a
  // true length whatever the length of the direction passed in.
  length = std::min(maxDistance, kLongestRay);
  from = ToBullet(origin);
  to = ToBullet(origin + unit * length);
  return true;
}

std::vector<RaycastHit>& Scratch() {
  // Keeps its capacity between queries, so repeated casts stop allocating once it has grown
  // enough.
  static std::vector<RaycastHit> hits;
  return hits;
}

int OverlapInto(btCollisionShape& shape, const btTransform& pose, std::span<Collider*> results,
                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  btDiscreteDynamicsWorld* world = QueryWorld();
  if (!world || results.empty()) return 0;
  // The probe is never added to the world; contactTest checks it where it stands. It stores only a
  // pointer to the shape, which therefore has to live until the test is done.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector collector(&probe, MakeFilter(layerMask, triggers), results);
  world->contactTest(&probe, collector);
  return static_cast<int>(collector.count);
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  btVector3 from;
  btVector3 to;
  float length = 0.f;
  if (!PrepareRay(origin, direction, maxDistance, from, to, length)) return false;
  // Fetched after the ray is checked, so a ray that cannot hit anything does not cost a transform
  // sync.
  btDiscreteDynamicsWorld* world = QueryWorld();
  if (!world) return false;
  NearestRay ray(from, MakeFilter(layerMask, triggers));
  CastRay(*world, from, to, ray);
  return ray.Result(from, to, length, hit);
}

bool Physics::RaycastNearby(std::span<const NearbyRay> rays, std::span<RaycastHit> hits,
                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  struct Prepared {
    btVector3 from;
    btVector3 to;
    float length = 0.f;
    bool valid = false;
  };
  constexpr std::size_t kMostRays = 16;
  std::array<Prepared, kMostRays> prepared;
  // The shortest of the two spans and the fixed array decides. With 20 rays and 20 hits only the
  // first 16 are cast, and the last four hits are left as they were.
  const std::size_t count = std::min({rays.size(), hits.size(), kMostRays});
  // The box starts inside out, so the first ray's ends replace both limits. Rays covering x from 0
  // to 10 and from 2 to 15 then give a box from 0 to 15.
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  bool any = false;
  for (std::size_t i = 0; i < count; ++i) {
    Prepared& ray = prepared[i];
    // Cleared up front, so a ray that is invalid or misses leaves an empty hit rather than an old
    // one.
    hits[i] = RaycastHit();
    ray.valid = PrepareRay(rays[i].origin, rays[i].direction, rays[i].maxDistance, ray.from, ray.to,
                           ray.length);
    if (!ray.valid) continue;
    low.setMin(ray.from);
    low.setMin(ray.to);
    high.setMax(ray.from);
    high.setMax(ray.to);
    any = true;
  }
  if (!any) return false;
  btDiscreteDynamicsWorld* world = QueryWorld();
  if (!world) return false;
  // Every ray lies in the box, so the objects in it are all a ray can meet, in the order the
  // broadphase's own walk meets them.
  static NearbyObjects nearby;
  // One broadphase query serves all the rays, which pays off when they lie close together; rays
  // far apart stretch the box and bring in more objects for each to test.
  nearby.Query(*world->getBroadphase(), low, high);
  bool found = false;
  for (std::size_t i = 0; i < count; ++i) {
    const Prepared& line = prepared[i];
    if (!line.valid) continue;
    NearestRay ray(line.from, MakeFilter(layerMask, triggers));
    CastRay(nearby, line.from, line.to, ray);
    // Result has to stand to the left of the ||; the other way round, the first hit would keep
    // later rays from writing theirs.
    found = ray.Result(line.from, line.to, line.length, hits[i]) || found;
  }
  // A later query may remove what the list names.
  nearby.proxies.clear();
  return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance,
                             std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  btVector3 from;
  btVector3 to;
  float length = 0.f;
  if (!PrepareRay(origin, direction, maxDistance, from, to, length)) return 0;
  btDiscreteDynamicsWorld* world = QueryWorld();
  if (!world) return 0;
  std::vector<RaycastHit>& hits = Scratch();
  hits.clear();
  AllRays ray(from, MakeFilter(layerMask, triggers), hits, length);
  CastRay(*world, from, to, ray);
  // Bullet reports hits in the order it meets the objects, not by distance.
  std::sort(hits.begin(), hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  const Vector3 unit = direction.Normalized();
  // Cutting after the sort keeps the nearest hits: ten hits and four slots give the closest four.
  const std::size_t count = std::min(hits.size(), results.size());
  for (std::size_t i = 0; i < count; ++i) {
    hits[i].point = origin + unit * hits[i].distance;
    hits[i].normal = hits[i].normal.Normalized();
    results[i] = hits[i];
  }
  // Drops the entries but keeps the memory for the next call.
  hits.clear();
  return static_cast<int>(count);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  // Holds at most 64 hits; beyond that the farthest are dropped, since the callee fills the span
  // from the nearest outward.
  std::vector<RaycastHit> results(64);
  const int count = RaycastNonAlloc(origin, direction, results, maxDistance, layerMask, triggers);
  results.resize(static_cast<std::size_t>(count));
  return results;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  const Vector3 segment = end - start;
  // The segment may go in unnormalised because PrepareRay normalises it. From (0, 0, 0) to (3, 0,
  // 4) the cast is 5 long; equal end points give no direction and answer false.
  return Raycast(start, segment, hit, segment.Magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                         QueryTriggerInteraction triggers) {
  btVector3 from;
  btVector3 to;
  float length = 0.f;
  if (!(radius > 0.f) || !PrepareRay(origin, direction, maxDistance, from, to, length)) {
    return false;
  }
  btDiscreteDynamicsWorld* world = QueryWorld();
  if (!world) return false;
  btSphereShape sphere(radius);
  NearestSweep sweep(MakeFilter(layerMask, triggers));
  // Both poses keep the identity rotation, as turning a sphere changes nothing, so the sweep is a
  // pure translation.
  btTransform start = btTransform::getIdentity();
  btTransform finish = btTransform::getIdentity();
  start.setOrigin(from);
  finish.setOrigin(to);
  world->convexSweepTest(&sphere, start, finish, sweep);
  if (!sweep.collider_) return false;
  // This is how far the centre travels, not the distance to the contact point: a sphere of radius
  // 0.5 sent straight at a wall 10 m away reports 9.5, while the point lies on the wall.
  hit.distance = sweep.m_closestHitFraction * length;
  hit.point = FromBullet(sweep.point);
  hit.normal = FromBullet(sweep.normal.normalized());
  hit.collider = sweep.collider_;
  hit.rigidbody = sweep.collider_->GetAttachedRigidbody();
  return true;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::span<Collider*> results, std::uint32_t layerMask,
                                   QueryTriggerInteraction triggers) {
  if (!(radius > 0.f)) return 0;
  btSphereShape sphere(radius);
  btTransform pose = btTransform::getIdentity();
  pose.setOrigin(ToBullet(center));
  return OverlapInto(sphere, pose, results, layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Signs are dropped, so (-1, 2, 1) means the same box as (1, 2, 1). A box that is flat along any
  // axis is refused below.
  const Vector3 half{std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z)};
  if (half.x <= 0.f || half.y <= 0.f || half.z <= 0.f) return 0;
  btBoxShape box(ToBullet(half));
  return OverlapInto(box, ToBullet(center, orientation), results, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  // Holds at most 256 colliders. Overlaps have no order by distance, so which ones are left out
  // beyond that depends on the order Bullet reports them.
  std::vector<Collider*> results(256);
  results.resize(static_cast<std::size_t>(
      OverlapSphereNonAlloc(center, radius, results, layerMask, triggers)));
  return results;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  std::vector<Collider*> results(256);
  results.resize(static_cast<std::size_t>(
      OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask, triggers)));
  return results;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  LayerCollisionMatrix::IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return LayerCollisionMatrix::GetIgnoreLayerCollision(layerA, layerB);
}

Vector3 Physics::GetGravity() {
  return GetSettings().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
  // Only the stored value changes here; this call does not pass it on to the Bullet world.
  GetSettings().gravity = gravity;
}

bool Physics::GetAutoSyncTransforms() {
  return GetSettings().autoSyncTransforms;
}

void Physics::SetAutoSyncTransforms(bool sync) {
  GetSettings().autoSyncTransforms = sync;
}

bool Physics::GetQueriesHitTriggers() {
  return GetSettings().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  GetSettings().queriesHitTriggers = hit;
}

void Physics::SyncTransforms() {
  // Does nothing while no physics world exists.
  if (PhysicsWorld* world = EngineSystems::TryGet<PhysicsWorld>()) world->SyncTransforms();
}

void Physics::ResetForTests() {
  // Layer rules and layer masks are reset as well, because they too outlive a single test.
  GetSettings() = Settings();
  LayerCollisionMatrix::ResetForTests();
  LayerMask::ResetForTests();
}

}  // namespace vex
