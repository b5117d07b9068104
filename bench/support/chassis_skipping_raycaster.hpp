/*
 * Answers a Bullet vehicle's wheel rays: castRay runs one closest-hit ray test whose callback
 * filters out the chassis, then copies that hit into the vehicle's result.
 */
#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

namespace vex {

// The nearest hit that is not the car's own chassis, on rigid bodies only (like the default).
class ChassisSkippingRaycaster final : public btVehicleRaycaster {
 public:
  // Keeps references only, so the world and the chassis must outlive this object.
  ChassisSkippingRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    SkipChassis callback(from, to, chassis_);
    world_.rayTest(from, to, callback);
    if (!callback.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(callback.m_collisionObject);
    // Only the closest hit is judged: if it has no contact response, the ray counts as a miss,
    // even with solid ground behind it.
    if (!body || !body->hasContactResponse()) return nullptr;
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    // Fraction of the way from `from` to `to`: a hit 0.3 m along a 1.2 m ray gives 0.25.
    result.m_distFraction = callback.m_closestHitFraction;
    return const_cast<btRigidBody*>(body);
  }

 private:
  struct SkipChassis final : btCollisionWorld::ClosestRayResultCallback {
    SkipChassis(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
        : ClosestRayResultCallback(from, to), chassis(chassis) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      // Rejected before its shape is tested, the chassis can't become the closest hit and hide the
      // road; the base call keeps the group and mask filter.
      return proxy->m_clientObject != &chassis && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject& chassis;
  };

  btDynamicsWorld& world_;
  const btCollisionObject& chassis_;
};

}  // namespace vex
