/*
 * Casts a ray into a fixed buffer of eight hits on the stack and returns the first reported one
 * whose collider lies outside the given vehicle. The segment form works out direction and length,
 * then hands over to the ray form. The caller's hit is written only when the result is true.
 */
#include "game/vehicle/core/raycasts.hpp"

#include <array>
#include <span>

#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {
namespace {

// Hits one cast can report at once: the own vehicle's parts are skipped among them.
constexpr std::size_t kHits = 8;

}  // namespace

bool TORV_Raycasts::FirstHitOutside(const Vector3& origin, const Vector3& direction, float distance,
                                    std::uint32_t layers, const Transform& own, RaycastHit& hit,
                                    const Transform* alsoOwn) {
  std::array<RaycastHit, kHits> hits;
  const int count = Physics::RaycastNonAlloc(origin, direction, hits, distance, layers,
                                             QueryTriggerInteraction::Ignore);
  for (const RaycastHit& candidate : std::span(hits).first(static_cast<std::size_t>(count))) {
    const Collider* collider = candidate.GetCollider();
    if (!collider) continue;
    const Transform& part = collider->GetTransform();
    // The optional second object is tested only when given, so a null pointer simply means no
    // trailer.
    if (part.IsChildOf(own) || (alsoOwn && part.IsChildOf(*alsoOwn))) continue;
    hit = candidate;
    return true;
  }
  return false;
}

bool TORV_Raycasts::FirstHitBetween(const Vector3& from, const Vector3& to, std::uint32_t layers,
                                    const Transform& own, RaycastHit& hit,
                                    const Transform* alsoOwn) {
  const Vector3 line = to - from;
  const float length = line.Magnitude();
  // The length test runs first and short-circuits, so two points that coincide give false and are
  // never divided by zero.
  return length > 1e-4f && FirstHitOutside(from, line / length, length, layers, own, hit, alsoOwn);
}

}  // namespace vex
