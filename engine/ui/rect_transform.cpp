#include "engine/ui/rect_transform.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace vex {
namespace {

void CollectDescendants(const GameObject& object,
                        std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    GameObject* child = object.GetChild(i);
    if (RectTransform* rect = RectTransform::Of(*child)) {
      out.emplace_back(rect, rect->AnchoredPosition());
    }
    CollectDescendants(*child, out);
  }
}

}  // namespace

RectTransform& RectTransform::Require(GameObject& object) {
  if (RectTransform* existing = Of(object)) return *existing;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const GameObject& object) {
  return object.GetComponent<RectTransform>();
}

const RectTransform* RectTransform::ParentRectTransform() const {
  const GameObject* parent = GetGameObject().GetParent();
  if (!parent) return nullptr;
  if (parent == cachedParent_) {
    if (const RectTransform* cached = cachedParentRect_.Get()) return cached;
  }
  RectTransform* found = Of(*parent);
  cachedParent_ = parent;
  cachedParentRect_ = found;
  return found;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.Position() + Vector2::Scale(anchor, parent.Size());
}

Rect RectTransform::GetRect() const {
  const Vector2 size = Vector2::Scale(ParentRect().Size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3& local = GetTransform().GetLocalPosition();
  return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Transform& transform = GetTransform();
  const Vector2 local = AnchorReference() + position;
  const Vector3& current = transform.GetLocalPosition();
  if (current.x == local.x && current.y == local.y) return;
  transform.SetLocalPosition({local.x, local.y, current.z});
}

void RectTransform::SetAnchoredPositionX(float x) {
  SetAnchoredPosition({x, AnchoredPosition().y});
}

void RectTransform::SetAnchoredPositionY(float y) {
  SetAnchoredPosition({AnchoredPosition().x, y});
}

template <class Edit>
void RectTransform::ChangeKeepingPositions(Edit edit) {
  const Vector2 own = AnchoredPosition();
  // Parents come before their children, so each restores against its parent's new rectangle.
  std::vector<std::pair<RectTransform*, Vector2>> below;
  CollectDescendants(GetGameObject(), below);
  edit();
  SetAnchoredPosition(own);
  for (auto& [rect, position] : below) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  ChangeKeepingPositions([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  ChangeKeepingPositions([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeKeepingPositions([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 pivot) {
  ChangeKeepingPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  ChangeKeepingPositions([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = ParentRect().Size();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect rect = GetRect();
  const Transform& transform = GetTransform();
  return {transform.TransformPoint({rect.XMin(), rect.YMin(), 0.f}),
          transform.TransformPoint({rect.XMin(), rect.YMax(), 0.f}),
          transform.TransformPoint({rect.XMax(), rect.YMax(), 0.f}),
          transform.TransformPoint({rect.XMax(), rect.YMin(), 0.f})};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
  // The point of the element's plane that lies on the screen point when seen straight along
  // the screen's depth: solve the plane's 2-D mapping instead of inverting the whole matrix.
  const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
  const float det = m.m00 * m.m11 - m.m01 * m.m10;
  // An element scaled to nothing (or turned edge-on) covers no point of the screen.
  if (std::fabs(det) < 1e-12f) return false;
  const float x = screenPoint.x - m.m03;
  const float y = screenPoint.y - m.m13;
  localPoint = {(m.m11 * x - m.m01 * y) / det, (m.m00 * y - m.m10 * x) / det};
  return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 localPoint) const {
  const Vector3 world = GetTransform().TransformPoint({localPoint.x, localPoint.y, 0.f});
  return {world.x, world.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 local;
  if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
  const Rect rect = GetRect();
  // Inclusive on every edge, so that a tap on the border of a button still counts.
  return local.x >= rect.XMin() && local.x <= rect.XMax() && local.y >= rect.YMin() &&
         local.y <= rect.YMax();
}

Vector2 RectTransform::ScreenPosition() const {
  const Vector3 world = GetTransform().GetPosition();
  return {world.x, world.y};
}

}  // namespace vex
