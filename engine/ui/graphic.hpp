#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

class Canvas;
class Material;

// Something a canvas draws: an image or a text. It has a colour (its alpha is the element's
// own opacity), an optional material, and takes pointer hits over its rectangle while it is a
// raycast target.
class Graphic : public Behaviour {
 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  RectTransform& GetRectTransform() const;
  // The canvas that draws it, or nullptr outside any canvas.
  Canvas* GetCanvas() const;

  // What the player sees of its opacity: its alpha times the canvas groups above it; 0 while it
  // is disabled or inactive.
  float VisibleAlpha() const;
  // Whether a pointer at this screen position hits it (it must be active, enabled, a raycast
  // target, inside its rectangle and not under a group that lets hits through).
  bool IsHitBy(Vector2 screenPoint) const;

 protected:
  void Awake() override;

 private:
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  mutable Ref<RectTransform> rect_;
};

}  // namespace vex
