#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

class Material;

enum class RendererKind { Mesh, Particle, Trail, Line };
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws its object with materials, one slot per sub-mesh. The slots hold shared materials;
// GetMaterial gives the renderer an instance of the slot's material the first time it is asked
// (the instance replaces the shared material in that slot), so changes stay on this renderer.
// World bounds are worked out from the object's current pose whenever asked, so they are right
// even for a template that has never been placed or drawn.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  // A copy shares the original's materials, its own instances included, until it asks for its
  // own.
  Renderer(const Renderer& other);
  bool IsSingleInstance() const override { return true; }

  virtual RendererKind Kind() const = 0;

  // Slot 0, or nullptr when there are no slots.
  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return slots_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own material of the slot; nullptr for a slot it does not have.
  std::shared_ptr<Material> GetMaterial(int slot = 0);
  // Own materials for every slot.
  std::vector<std::shared_ptr<Material>> GetMaterials();

  int SortingLayerId() const { return sortingLayerId_; }
  void SetSortingLayerId(int id) { sortingLayerId_ = id; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  ShadowCastingMode ShadowCasting() const { return shadowCasting_; }
  void SetShadowCasting(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  // The baked light map the renderer uses (-1: none) and where its part of it lies
  // (x, y scale and z, w offset).
  int LightmapIndex() const { return lightmapIndex_; }
  void SetLightmapIndex(int index) { lightmapIndex_ = index; }
  const Vector4& LightmapScaleOffset() const { return lightmapScaleOffset_; }
  void SetLightmapScaleOffset(const Vector4& scaleOffset) { lightmapScaleOffset_ = scaleOffset; }

  // The axis-aligned box in world space around what it draws.
  Bounds GetBounds() const;

  // Whether a camera saw it in the last drawing phase. Its object's behaviours hear
  // OnBecameVisible and OnBecameInvisible when this changes (see RendererVisibility).
  bool IsVisible() const { return visible_; }
  // The renderers that are enabled on active objects.
  static const std::vector<Renderer*>& AllEnabled();

 protected:
  // The box in the object's own space.
  virtual Bounds LocalBounds() const { return {}; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RendererVisibility;
  bool visible_ = false;
  std::vector<std::shared_ptr<Material>> slots_;
  std::vector<bool> ownSlot_;
  int sortingLayerId_ = 0;
  int sortingOrder_ = 0;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  int lightmapIndex_ = -1;
  Vector4 lightmapScaleOffset_{1.f, 1.f, 0.f, 0.f};
};

// Draws the mesh of the object's MeshFilter.
class MeshRenderer final : public Renderer {
 public:
  RendererKind Kind() const override { return RendererKind::Mesh; }

 protected:
  Bounds LocalBounds() const override;
};

// Draws a particle system's particles.
class ParticleSystemRenderer final : public Renderer {
 public:
  RendererKind Kind() const override { return RendererKind::Particle; }
};

// A ribbon left behind a moving object (exhaust trails): while it emits, it keeps where its
// object has been, a point each time the object has moved a little, for `Time` seconds; the
// window draws it as a strip `Width` wide along them that fades out towards its oldest end.
class TrailRenderer final : public Renderer {
 public:
  struct Point {
    Vector3 position;
    float time = 0;  // when it was laid, in scaled game time
  };

  RendererKind Kind() const override { return RendererKind::Trail; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Seconds a point of the trail lasts.
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  // The points laid, oldest first; the last follows the object while it emits.
  const std::vector<Point>& Points() const { return points_; }
  void Clear() { points_.clear(); }

 protected:
  void LateUpdate() override;

 private:
  bool emitting_ = true;
  float time_ = 5.f;
  float width_ = 0.2f;
  std::vector<Point> points_;
};

// A line through points in world space.
class LineRenderer final : public Renderer {
 public:
  // The window draws it as a strip `Width` wide along the points, facing the camera, in its
  // material's colour.
  RendererKind Kind() const override { return RendererKind::Line; }
  const std::vector<Vector3>& Positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }

 private:
  std::vector<Vector3> positions_;
  float width_ = 1.f;
};

}  // namespace vex
