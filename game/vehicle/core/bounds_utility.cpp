/*
 * Measures objects by walking their renderers or mesh filters. The renderer queries share one
 * helper that merges world boxes, and the size queries run inside a wrapper that turns the object
 * to identity for the moment of measuring.
 */
#include "game/vehicle/core/bounds_utility.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"

namespace vex {
namespace {

// Empty when no renderer qualifies, which lets callers tell that apart from a box of zero size.
std::optional<Bounds> RendererBox(const Transform& transform) {
  std::optional<Bounds> box;
  for (Renderer* renderer : transform.GetGameObject().GetComponentsInChildren<Renderer>()) {
    if (renderer->Kind() == RendererKind::Particle || renderer->Kind() == RendererKind::Trail) {
      continue;
    }
    const Bounds bounds = renderer->GetBounds();
    // The first box is taken as it is; growing a default box instead would pull the world origin
    // into the result.
    if (box) {
      box->Encapsulate(bounds);
    } else {
      box = bounds;
    }
  }
  return box;
}

// Runs `measure` with the object's world rotation at identity, then puts the rotation back.
template <class Measure>
auto Unrotated(Transform& transform, Measure measure) {
  const Quaternion rotation = transform.GetRotation();
  // World boxes are aligned to the world axes and grow with rotation: a 2 by 4 m shape turned by
  // 45 degrees would show a half-size of 2.12 instead of 2.
  transform.SetRotation(Quaternion::Identity());
  auto result = measure();
  transform.SetRotation(rotation);
  return result;
}

}  // namespace

Vector3 TORV_BoundsUtility::BoundsCenter(Transform& transform) {
  const std::optional<Bounds> box = RendererBox(transform);
  return box ? box->center : Vector3::Zero();
}

float TORV_BoundsUtility::BoundsMaxExtent(Transform& transform) {
  return Unrotated(transform, [&] {
    const std::optional<Bounds> box = RendererBox(transform);
    if (!box) return 0.f;
    return std::max({box->extents.x, box->extents.y, box->extents.z});
  });
}

MeshFilter* TORV_BoundsUtility::BiggestMeshFilter(Transform& transform) {
  return Unrotated(transform, [&]() -> MeshFilter* {
    MeshFilter* biggest = nullptr;
    float biggestSize = -1.f;
    for (MeshFilter* filter : transform.GetGameObject().GetComponentsInChildren<MeshFilter>()) {
      const auto& mesh = filter->SharedMesh();
      // A filter without a mesh counts as size 0, so it is returned only if nothing larger exists.
      // On a tie the first one found stays.
      const float size = mesh ? mesh->GetBounds().Size().Magnitude() : 0.f;
      if (!biggest || size > biggestSize) {
        biggest = filter;
        biggestSize = size;
      }
    }
    return biggest;
  });
}

bool TORV_BoundsUtility::HasRenderers(const Transform& transform) {
  return RendererBox(transform).has_value();
}

}  // namespace vex
