#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class GameObject;
class Transform;

// The rectangle of a UI element, laid out in its parent's rectangle. The anchors (0..1 of the
// parent's rectangle) give the reference point and how far the element stretches with its
// parent; the pivot (0..1 of the element) is the point that sits at the anchored position and
// about which it turns and scales. The object's Transform holds the result: its local position
// is the pivot's place in the parent's space, so moving the Transform and moving the anchored
// position are the same thing. On a screen-space canvas world units are screen pixels.
//
// Changing anchors, pivot or size keeps the anchored position of the element and of every
// element below it (children whose anchors stretch take the new size along).
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  // A copy (an instantiated template) takes the layout, not what this one remembered.
  RectTransform(const RectTransform& other)
      : Component(other),
        anchorMin_(other.anchorMin_),
        anchorMax_(other.anchorMax_),
        pivot_(other.pivot_),
        sizeDelta_(other.sizeDelta_) {}
  RectTransform& operator=(const RectTransform&) = delete;

  bool IsSingleInstance() const override { return true; }
  // The object's rectangle, added when it has none yet.
  static RectTransform& Require(GameObject& object);
  // The rectangle of the object, or nullptr.
  static RectTransform* Of(const GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 sizeDelta);
  // Sets the width or height whatever the anchors stretch.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vector2 size);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredPositionX(float x);
  void SetAnchoredPositionY(float y);

  // The rectangle in the element's own space (the pivot at the origin).
  Rect GetRect() const;
  float Width() const { return GetRect().width; }
  float Height() const { return GetRect().height; }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;

  // Screen pixels (from the bottom-left corner) to the element's own space and back; an overlay
  // canvas places world space on the screen, so these go through the Transform alone. A screen
  // point maps to the point of the element's plane straight under it; false when the element is
  // flattened to nothing.
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
  Vector2 LocalPointToScreenPoint(Vector2 localPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // Where the pivot is on the screen.
  Vector2 ScreenPosition() const;

 private:
  Rect ParentRect() const;
  const RectTransform* ParentRectTransform() const;
  Vector2 AnchorReference() const;
  template <class Edit>
  void ChangeKeepingPositions(Edit edit);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.f, 100.f};
  // The parent's rectangle, remembered while the parent stays (hit tests ask for it often).
  mutable const GameObject* cachedParent_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace vex
