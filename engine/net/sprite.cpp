/*
 * Builds sprites, each sharing ownership of a texture and holding a pixel rectangle and a pivot.
 * Create does the checks and Whole goes through it, while the constructor stores what it is given
 * unchecked.
 */
#include "engine/net/sprite.hpp"

#include <stdexcept>

namespace vex {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                       Vector2 pivot) {
  if (!texture) throw std::invalid_argument("a sprite needs a texture");
  // The rectangle may touch the border: on a texture 64 pixels wide, x 48 with width 16 passes (64
  // <= 64) and width 17 throws.
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                      rect.x + rect.width <= static_cast<float>(texture->Width()) &&
                      rect.y + rect.height <= static_cast<float>(texture->Height());
  if (!inside) throw std::invalid_argument("the sprite rectangle lies outside its texture");
  return std::make_shared<Sprite>(std::move(texture), rect, pivot);
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture2D> texture) {
  if (!texture) throw std::invalid_argument("a sprite needs a texture");
  // The size has to be read before the pointer is moved into Create.
  const Rect rect{0, 0, static_cast<float>(texture->Width()),
                  static_cast<float>(texture->Height())};
  return Create(std::move(texture), rect);
}

}  // namespace vex
