/*
 * Makes and copies scene objects, splits matrices into pose parts, casts groups of rays and writes
 * race times as text. No method keeps state between calls: results leave through return values and
 * through the hit storage the caller passes in. The two ray methods work only as far as the
 * shorter of their paired spans. Copying with lightmaps relies on the original and the copy
 * listing their mesh filters in the same order.
 */
#include "game/data/scene/scene_utility.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

constexpr int kTenthsPerMinute = 600;
constexpr int kTenthsPerSecond = 10;
constexpr int kSecondsDigits = 2;

// Adds zeros on the left up to `digits` and never shortens: 5 with two digits gives "05", 123
// stays "123".
std::string Padded(int value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

// Lightmap values of one renderer, held while `Clone` carries them from the original to the copy.
struct BakedLighting {
  int index;
  Vector4 scaleOffset;
};

// The mesh renderer of each mesh filter of an object and its active descendants, in tree order;
// nothing at the places whose renderer is missing or switched off.
std::vector<MeshRenderer*> EnabledRenderersOf(const GameObject& root) {
  std::vector<MeshRenderer*> renderers;
  for (const MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>()) {
    MeshRenderer* renderer = filter->GetGameObject().GetComponent<MeshRenderer>();
    // A null keeps the place of a missing or disabled renderer. Dropping it would shift the later
    // entries, and `Clone` pairs two of these lists by index.
    renderers.push_back(renderer && renderer->IsEnabled() ? renderer : nullptr);
  }
  return renderers;
}

}  // namespace

GameObject* SceneUtility::SpawnResource(std::string_view path, const Vector3& position,
                                        const Vector3& eulerDegrees) const {
  if (!Prefabs::Has(path)) return nullptr;
  GameObject* spawned = Instantiate(path, position, Quaternion::Euler(eulerDegrees));
  if (!spawned) return nullptr;
  const std::size_t slash = path.rfind('/');
  // The part after the last slash becomes the name, so "props/cone" gives "cone"; a path without a
  // slash is used whole.
  spawned->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  return spawned;
}

GameObject* SceneUtility::Clone(const GameObject* original, const Vector3& position,
                                const Vector3& eulerDegrees, bool keepLightmaps) const {
  if (!original) return nullptr;
  std::vector<std::optional<BakedLighting>> lighting;
  if (keepLightmaps) {
    for (const MeshRenderer* renderer : EnabledRenderersOf(*original)) {
      lighting.push_back(renderer ? std::optional<BakedLighting>({renderer->LightmapIndex(),
                                                                  renderer->LightmapScaleOffset()})
                                  : std::nullopt);
    }
  }
  GameObject* copy = Instantiate(*original, position, Quaternion::Euler(eulerDegrees));
  if (!copy) return nullptr;
  copy->SetName(original->GetName());
  if (keepLightmaps) {
    const std::vector<MeshRenderer*> renderers = EnabledRenderersOf(*copy);
    // Entry i of both lists stands for the same place in the tree. The double bound stops at the
    // shorter list should the two trees differ in size.
    for (std::size_t i = 0; i < renderers.size() && i < lighting.size(); ++i) {
      // Both sides need an enabled renderer here, otherwise there is nothing to read from or
      // nothing to write to.
      if (!renderers[i] || !lighting[i]) continue;
      renderers[i]->SetLightmapIndex(lighting[i]->index);
      renderers[i]->SetLightmapScaleOffset(lighting[i]->scaleOffset);
    }
  }
  return copy;
}

Vector3 SceneUtility::ScaleOf(const Matrix4x4& matrix) const {
  return matrix.GetScale();
}

Quaternion SceneUtility::RotationOf(const Matrix4x4& matrix) const {
  return matrix.GetRotation();
}

Vector3 SceneUtility::PositionOf(const Matrix4x4& matrix) const {
  return matrix.GetPosition();
}

int SceneUtility::NearestHitIndex(std::span<const Ray> rays, RaycastHit& hit,
                                  std::span<const float> maxDistances,
                                  std::uint32_t layerMask) const {
  // Without rays `hit` is left untouched. In the other cases its distance starts at -1, which is
  // what the caller finds there when nothing was hit.
  if (rays.empty()) return -1;
  hit.distance = -1;
  int nearest = -1;
  // Each cast writes here first, so a farther hit cannot overwrite the nearest one found so far.
  RaycastHit candidate;
  const std::size_t count = std::min(rays.size(), maxDistances.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!Physics::Raycast(rays[i].origin, rays[i].direction, candidate, maxDistances[i],
                          layerMask)) {
      continue;
    }
    // The first hit is taken whatever its distance. Among equal positive distances the earlier ray
    // stays: 12, 7, 7 answers index 1.
    if (nearest < 0 || hit.distance <= 0 || candidate.distance < hit.distance) {
      hit = candidate;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

bool SceneUtility::CastAll(std::span<const Ray> rays, std::span<RaycastHit> hits, float maxDistance,
                           std::uint32_t layerMask) const {
  // The rays of one probe lie close together: one look at the broadphase serves them all.
  constexpr std::size_t kBatch = 8;
  std::array<Physics::NearbyRay, kBatch> batch;
  bool any = false;
  const std::size_t count = std::min(rays.size(), hits.size());
  for (std::size_t first = 0; first < count; first += kBatch) {
    // The last batch may be smaller: 20 rays go out as 8, 8 and 4.
    const std::size_t size = std::min(kBatch, count - first);
    for (std::size_t i = 0; i < size; ++i) {
      batch[i] = {rays[first + i].origin, rays[first + i].direction, maxDistance};
    }
    // The cast has to stand left of `||`. The other way round, the first hit would short-circuit
    // the casts of the later batches and leave their entries in `hits` unwritten.
    any = Physics::RaycastNearby(std::span(batch).first(size), hits.subspan(first, size),
                                 layerMask) ||
          any;
  }
  return any;
}

void SceneUtility::SetLayerRecursive(GameObject* object, int layer) const {
  if (object) object->SetLayerRecursively(layer);
}

std::string SceneUtility::FormatRaceTime(float seconds) const {
  // NaN shows as no time at all; an infinite or huge time stops at the largest one.
  const float scaled = std::fabs(seconds) * kTenthsPerSecond;
  const int tenths = std::isnan(scaled)   ? 0
                     : std::isinf(scaled) ? std::numeric_limits<int>::max()
                                          : Mathf::SaturatingToInt(scaled);
  const int minutes = tenths / kTenthsPerMinute;
  // All parts come from the same whole number of tenths, so they cannot disagree: 65.37 becomes
  // 653 tenths, 1 minute, 65 - 60 = 5 seconds and 3 tenths. A time of 59.96 gives 599 and shows
  // 59.9, never 60 seconds.
  const int wholeSeconds = tenths / kTenthsPerSecond - 60 * minutes;
  // The sign is read from `seconds` because `tenths` was made from the absolute value. NaN
  // compares false here and gets no minus.
  std::string text = seconds < 0 ? Texts::Get(DataTexts::kRaceTimeMinus) : std::string();
  text += std::to_string(minutes);
  text += Texts::Get(DataTexts::kRaceTimeSeparator);
  text += Padded(wholeSeconds, kSecondsDigits);
  text += Texts::Get(DataTexts::kRaceTimeDecimal);
  text += std::to_string(tenths % kTenthsPerSecond);
  return text;
}

}  // namespace vex
