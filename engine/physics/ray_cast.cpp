#include "engine/physics/ray_cast.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <cmath>
#include <utility>
#include <vector>

namespace vex {
namespace {

// Slab test in the box's frame; the entry face gives the normal.
bool HitBox(const btBoxShape& box, const btTransform& pose, const btVector3& from,
            const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btVector3 start = pose.invXform(from);
  const btVector3 delta = pose.invXform(to) - start;
  const btVector3 half = box.getHalfExtentsWithMargin();
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar leave = BT_LARGE_FLOAT;
  int axis = -1;
  btScalar face = 0;
  // One slab per axis, each written out (every wheel casts a ray every step): false when the
  // ray runs beside the slab.
  const auto slab = [&](int i) {
    if (std::abs(delta[i]) < 1e-12f) return !(std::abs(start[i]) > half[i]);
    btScalar t0 = (-half[i] - start[i]) / delta[i];
    btScalar t1 = (half[i] - start[i]) / delta[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
      face = delta[i] > 0 ? -1 : 1;
    }
    leave = std::min(leave, t1);
    return true;
  };
  if (!slab(0) || !slab(1) || !slab(2)) return false;
  if (axis < 0 || enter < 0 || enter > leave || enter > 1) return false;
  fraction = enter;
  btVector3 local(0, 0, 0);
  local[axis] = face;
  normal = pose.getBasis() * local;
  return true;
}

bool HitSphere(const btSphereShape& sphere, const btTransform& pose, const btVector3& from,
               const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btVector3 offset = from - pose.getOrigin();
  const btVector3 delta = to - from;
  const btScalar a = delta.length2();
  const btScalar b = 2 * offset.dot(delta);
  const btScalar c = offset.length2() - sphere.getRadius() * sphere.getRadius();
  const btScalar disc = b * b - 4 * a * c;
  if (a <= 0 || c < 0 || disc < 0) return false;
  const btScalar t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0 || t > 1) return false;
  fraction = t;
  normal = (offset + delta * t).normalized();
  return true;
}

// Passes a compound child's index on to the real callback. It replaces the triangle index that
// a mesh child reports, which would otherwise name the wrong collider of the body.
class ChildIndexAdder final : public btCollisionWorld::RayResultCallback {
 public:
  ChildIndexAdder(btCollisionWorld::RayResultCallback& target, int index)
      : target_(target), index_(index) {
    m_closestHitFraction = target.m_closestHitFraction;
    m_flags = target.m_flags;
  }
  bool needsCollision(btBroadphaseProxy*) const override { return true; }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = -1;
    info.m_triangleIndex = index_;
    result.m_localShapeInfo = &info;
    const btScalar fraction = target_.addSingleResult(result, normalInWorld);
    m_closestHitFraction = target_.m_closestHitFraction;
    return fraction;
  }

 private:
  btCollisionWorld::RayResultCallback& target_;
  int index_;
};

// One ray against the objects it is shown, handing their hits to the callback.
class ObjectRayTest {
 public:
  ObjectRayTest(const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& callback)
      : from_(from), to_(to), callback_(callback) {}

  // False once the callback holds a hit at the ray's start (nothing can be nearer).
  bool Test(const btBroadphaseProxy* proxy) {
    if (callback_.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!callback_.needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        TestShape(*object, *compound->getChildShape(i), pose * compound->getChildTransform(i), i);
      }
    } else {
      TestShape(*object, *shape, pose, -1);
    }
    return true;
  }

 private:
  void TestShape(const btCollisionObject& object, const btCollisionShape& shape,
                 const btTransform& pose, int childIndex) {
    btScalar fraction = 0;
    btVector3 normal;
    bool exact = false;
    bool hit = false;
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      exact = true;
      hit = HitBox(static_cast<const btBoxShape&>(shape), pose, from_, to_, fraction, normal);
    } else if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      exact = true;
      hit = HitSphere(static_cast<const btSphereShape&>(shape), pose, from_, to_, fraction, normal);
    }
    if (exact) {
      if (!hit || fraction >= callback_.m_closestHitFraction) return;
      btCollisionWorld::LocalShapeInfo info;
      info.m_shapePart = -1;
      info.m_triangleIndex = childIndex;
      btCollisionWorld::LocalRayResult result(&object, childIndex >= 0 ? &info : nullptr, normal,
                                              fraction);
      callback_.addSingleResult(result, true);
      return;
    }
    // Other shapes go through Bullet's own ray test, which takes the ray as two poses.
    btTransform fromPose = btTransform::getIdentity();
    fromPose.setOrigin(from_);
    btTransform toPose = btTransform::getIdentity();
    toPose.setOrigin(to_);
    const btCollisionObjectWrapper wrap(nullptr, &shape, &object, pose, -1, childIndex);
    if (childIndex < 0) {
      btCollisionWorld::rayTestSingleInternal(fromPose, toPose, &wrap, callback_);
    } else {
      ChildIndexAdder adder(callback_, childIndex);
      btCollisionWorld::rayTestSingleInternal(fromPose, toPose, &wrap, adder);
    }
  }

  btVector3 from_;
  btVector3 to_;
  btCollisionWorld::RayResultCallback& callback_;
};

// Walks the broadphase tree along the ray.
class RayVisitor final : public btBroadphaseRayCallback {
 public:
  RayVisitor(const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback)
      : test_(from, to, callback) {
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override { return test_.Test(proxy); }

 private:
  ObjectRayTest test_;
};

// How far past the nearest hit a box may begin and still be walked into: the boxes' entry
// distances and the hit's are worked out apart, so they may differ in their last digits.
constexpr btScalar kEntrySlack = 1e-3f;

// The broadphase's walk of one of its trees along the ray, leaf for leaf in its order, except
// that a box the ray enters beyond the nearest hit found so far is not walked into: nothing in
// it can be nearer, and every callback drops a hit that is not nearer. (A callback that takes
// every hit keeps its nearest at the ray's end, so it still meets every box on the ray.) A long
// ray along a busy road skips much of the road beyond its hit.
void WalkTree(const btDbvt& tree, const btVector3& from, RayVisitor& visitor,
              const btCollisionWorld::RayResultCallback& callback) {
  // Kept between rays: a walk allocates nothing once it has been as deep as the trees go.
  static std::vector<const btDbvtNode*> stack;
  if (!tree.m_root) return;
  stack.clear();
  stack.push_back(tree.m_root);
  const btScalar length = visitor.m_lambda_max;
  while (!stack.empty()) {
    const btDbvtNode* node = stack.back();
    stack.pop_back();
    const btScalar reach = std::min(length, callback.m_closestHitFraction * length + kEntrySlack);
    const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
    btScalar entry = 1.f;
    if (!btRayAabb2(from, visitor.m_rayDirectionInverse, visitor.m_signs, bounds, entry, 0.f,
                    reach)) {
      continue;
    }
    if (node->isinternal()) {
      stack.push_back(node->childs[0]);
      stack.push_back(node->childs[1]);
    } else {
      visitor.process(static_cast<const btBroadphaseProxy*>(node->data));
    }
  }
}

}  // namespace

void CastRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
  RayVisitor visitor(from, to, callback);
  // Every world of the engine keeps its objects in Bullet's tree broadphase; its two trees are
  // walked in its own order.
  const auto& broadphase = static_cast<const btDbvtBroadphase&>(*world.getBroadphase());
  for (const btDbvt& tree : broadphase.m_sets) WalkTree(tree, from, visitor, callback);
}

void NearbyObjects::Query(btBroadphaseInterface& broadphase, const btVector3& min,
                          const btVector3& max, const btBroadphaseProxy* skip) {
  struct Collector final : btBroadphaseAabbCallback {
    Collector(std::vector<const btBroadphaseProxy*>& out, const btBroadphaseProxy* skip)
        : out(out), skip(skip) {}
    bool process(const btBroadphaseProxy* proxy) override {
      if (proxy != skip) out.push_back(proxy);
      return true;
    }
    std::vector<const btBroadphaseProxy*>& out;
    const btBroadphaseProxy* skip;
  };
  proxies.clear();
  Collector collector(proxies, skip);
  broadphase.aabbTest(min, max, collector);
}

void CastRay(const NearbyObjects& nearby, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
  btVector3 low = from;
  btVector3 high = from;
  low.setMin(to);
  high.setMax(to);
  ObjectRayTest test(from, to, callback);
  for (const btBroadphaseProxy* proxy : nearby.proxies) {
    // The object's own box: a ray that misses it misses the shape.
    if (!TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
    if (!test.Test(proxy)) return;
  }
}

}  // namespace vex
