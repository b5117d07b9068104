/*
 * Implements the material slots, world bounds and enabled list shared by the renderers, plus the
 * mesh bounds and the trail's points. Slots start out shared, and GetMaterial swaps in an instance
 * on first request, with ownSlot_ recording which slots have one. Enabling and disabling keep the
 * global list in step, and disabling also ends visibility.
 */
#include "engine/render/renderer.hpp"

#include <cmath>

#include "engine/core/component_cast.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/renderer_visibility.hpp"
#include "engine/time/time.hpp"

namespace vex {

// The flags start as false even where the original had its own instance, so the copy's first
// GetMaterial makes a new one instead of changing the original's. visible_ is left at false.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      slots_(other.slots_),
      ownSlot_(other.slots_.size(), false),
      sortingLayerId_(other.sortingLayerId_),
      sortingOrder_(other.sortingOrder_),
      shadowCasting_(other.shadowCasting_),
      receiveShadows_(other.receiveShadows_),
      lightmapIndex_(other.lightmapIndex_),
      lightmapScaleOffset_(other.lightmapScaleOffset_) {}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return slots_.empty() ? nullptr : slots_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) {
    slots_.push_back(std::move(material));
    // ownSlot_ must stay as long as slots_, because GetMaterial checks an index against slots_
    // only.
    ownSlot_.push_back(false);
    return;
  }
  slots_.front() = std::move(material);
  ownSlot_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  slots_ = std::move(materials);
  ownSlot_.assign(slots_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial(int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size()) || !slots_[slot]) return nullptr;
  if (!ownSlot_[slot]) {
    slots_[slot] = Material::InstanceOf(*slots_[slot]);
    ownSlot_[slot] = true;
  }
  return slots_[slot];
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> own;
  own.reserve(slots_.size());
  for (int slot = 0; slot < static_cast<int>(slots_.size()); ++slot)
    own.push_back(GetMaterial(slot));
  return own;
}

Bounds Renderer::GetBounds() const {
  const Bounds local = LocalBounds();
  const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
  // The box that holds the moved box: its centre moves with the matrix, and each world half-size
  // sums the local half-sizes weighted by the size of the matrix entries.
  const Vector3 e = local.extents;
  // Absolute values keep a rotation from cancelling sizes out. Extents (1, 2, 3) turned 90 degrees
  // about y become (3, 2, 1).
  const Vector3 extents{std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                        std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                        std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z};
  return Bounds(m.MultiplyPoint3x4(local.center), extents * 2.f);
}

Bounds MeshRenderer::LocalBounds() const {
  const MeshFilter* filter = FirstComponent<MeshFilter>(GetGameObject());
  if (!filter || !filter->SharedMesh()) return {};
  return filter->SharedMesh()->GetBounds();
}

namespace {

std::vector<Renderer*>& EnabledRenderers() {
  static std::vector<Renderer*> renderers;
  return renderers;
}

}  // namespace

// This is the live list: enabling or disabling a renderer while looping over it invalidates the
// iterators.
const std::vector<Renderer*>& Renderer::AllEnabled() {
  return EnabledRenderers();
}

void Renderer::OnEnable() {
  EnabledRenderers().push_back(this);
  EngineSystems::Get<RendererVisibility>();
}

void Renderer::OnDisable() {
  // Leaves the list first, so code reacting to the loss of visibility no longer finds it there.
  std::erase(EnabledRenderers(), this);
  RendererVisibility::SetVisible(*this, false);
}

void TrailRenderer::LateUpdate() {
  // Moves shorter than this stretch the newest point rather than lay another.
  constexpr float kMinPointDistance = 0.1f;
  const float now = vex::Time::ScaledTime();  // (Time() here is the trail's own)
  // Points that have lived their time go first; the vector keeps its room for the next ones.
  std::size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].time > time_) ++expired;
  // Points are stored oldest first, so the expired ones form a prefix. This runs before the
  // emitting check, so a trail that has stopped emitting still runs out.
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  if (!emitting_) return;
  const Vector3 here = GetTransform().GetPosition();
  // Measures from the last fixed point, not the newest, which moves with the object. At 0.04 a
  // frame the points go 0, 0.04; then 0.04 is moved to 0.08; at 0.12 a new point is laid.
  if (points_.size() >= 2 &&
      (here - points_[points_.size() - 2].position).Magnitude() < kMinPointDistance) {
    // The time is renewed as well, so the end at a resting object does not expire while it emits.
    points_.back() = {here, now};
    return;
  }
  points_.push_back({here, now});
}

}  // namespace vex
