/*
 * Keeps a picture as one packed byte array, four bytes per pixel, row after row. Size and array
 * are replaced together, so the array length stays width × height × 4, and single-pixel access
 * goes through Offset for its bounds check.
 */
#include "engine/net/texture_2d.hpp"

#include <algorithm>
#include <stdexcept>

namespace vex {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
  Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
  // Negative sizes become 0, which leaves an empty array where every pixel access throws.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
  ++version_;
}

std::size_t Texture2D::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel outside the texture");
  // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)) *
         4u;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  const std::size_t at = Offset(x, y);
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  const std::size_t at = Offset(x, y);
  pixels_[at] = color.r;
  pixels_[at + 1] = color.g;
  pixels_[at + 2] = color.b;
  pixels_[at + 3] = color.a;
  ++version_;
}

void Texture2D::SetRawPixels(int width, int height, std::vector<std::uint8_t> pixels) {
  // Checked before any member changes, so a throw leaves the old picture intact. A 2 × 2 picture
  // needs exactly 16 bytes.
  if (width < 0 || height < 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    throw std::invalid_argument("pixel data does not match the size");
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  ++version_;
}

}  // namespace vex
