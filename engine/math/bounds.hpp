#pragma once

#include "engine/math/vector3.hpp"

namespace vex {

// An axis-aligned box given by its center and its extents (half the size on each axis).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Built from center and full size, the form scenes and colliders state boxes in.
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center(center), extents(size * 0.5f) {}
  static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, max - min};
  }

  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // Grows the box just enough to hold the point or the other box.
  constexpr void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
  }
  constexpr void Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
  }
  // Grows the size by amount on every axis (extents by half of it).
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
  constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  // Inclusive on the faces.
  constexpr bool Contains(const Vector3& point) const {
    const Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
  }
  // True when the boxes overlap or touch.
  constexpr bool Intersects(const Bounds& other) const {
    const Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
  }
  // The point of the box nearest to point; point itself when it lies inside.
  constexpr Vector3 ClosestPoint(const Vector3& point) const {
    const Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
  }
  constexpr float SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).SqrMagnitude();
  }

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace vex
