#pragma once

#include <memory>

#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/net/texture_2d.hpp"

namespace vex {

// What a UI image shows: a rectangle of texture pixels (from the texture's top-left corner)
// with a pivot (0..1 of the rectangle).
class Sprite {
 public:
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f});
  // A sprite over the whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture);

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  const vex::Rect& PixelRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }

  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
};

}  // namespace vex
