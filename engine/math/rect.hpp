#pragma once

#include "engine/math/vector2.hpp"

namespace vex {

// An axis-aligned 2-D rectangle from its corner (x, y) and its size, as screen and UI layout
// use it. A negative width or height is allowed; Min and Max then sort the corners.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr float XMin() const { return Mathf::Min(x, x + width); }
  constexpr float XMax() const { return Mathf::Max(x, x + width); }
  constexpr float YMin() const { return Mathf::Min(y, y + height); }
  constexpr float YMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }

  // Inclusive at the min edges, exclusive at the max edges, so rects that tile a screen
  // never both claim a point on their shared border.
  constexpr bool Contains(const Vector2& point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }
  // True when the two share some area (touching edges do not count).
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace vex
