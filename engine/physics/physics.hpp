#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_types.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace vex {

class Collider;

// Scene queries and global settings of the physics world.
//
// Queries see transform writes at once (automatic transform sync is on by default) and never
// report colliders that are disabled or on inactive objects. A ray, line or sphere that starts
// inside a collider does not report that collider: casts find the surfaces they enter, not the
// ones they leave. A maximum distance of 0 (or less) finds nothing. Triggers are reported when
// `triggers` says Collide, or for UseGlobal when QueriesHitTriggers is on (the default).
// The NonAlloc forms write into the caller's buffer and allocate nothing.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity,
                      std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = kInfinity,
                      std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // One ray of a RaycastNearby batch, as Raycast takes it.
  struct NearbyRay {
    Vector3 origin;
    Vector3 direction;
    float maxDistance = kInfinity;
  };
  // Raycast for each of a few short rays close together (a car's side probes), with the same
  // hits: hits[i] for rays[i], an empty hit where it finds nothing; true when any ray hits. One
  // look at the broadphase around all of them serves every ray.
  static bool RaycastNearby(std::span<const NearbyRay> rays, std::span<RaycastHit> hits,
                            std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
      std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // As RaycastAll into `results` (nearest first, as many as fit); returns the count written.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::span<RaycastHit> results, float maxDistance = kInfinity,
                             std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Nearest hit on the segment from `start` to `end`.
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sweeps a sphere along the ray; the hit point is where the sphere first touches.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance = kInfinity,
                         std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders overlapping a sphere or a box (half extents, rotated), each once.
  static int OverlapSphereNonAlloc(
      const Vector3& center, float radius, std::span<Collider*> results,
      std::uint32_t layerMask = LayerMask::kEverything,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(
      const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
      const Quaternion& orientation = Quaternion::Identity(),
      std::uint32_t layerMask = LayerMask::kEverything,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, std::uint32_t layerMask = LayerMask::kEverything,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(
      const Vector3& center, const Vector3& halfExtents,
      const Quaternion& orientation = Quaternion::Identity(),
      std::uint32_t layerMask = LayerMask::kEverything,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Layer collision matrix (see LayerCollisionMatrix).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static Vector3 GetGravity();
  static void SetGravity(const Vector3& gravity);
  static bool GetAutoSyncTransforms();
  static void SetAutoSyncTransforms(bool sync);
  static bool GetQueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Pushes pending transform writes into the world (queries do it themselves when auto sync is
  // on; the step always does).
  static void SyncTransforms();

  static void ResetForTests();
};

}  // namespace vex
