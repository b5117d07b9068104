#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vex {

enum class TextureFormat { RGBA32 };

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

// A picture in memory: 8-bit RGBA pixels, rows from the top. Pictures downloaded for the
// promotion pop-up and the cached picture files become textures; UI images show them through a
// Sprite. Main thread only, like every engine object.
class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipChain = false);

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  bool HasMipChain() const { return mipChain_; }

  // Changes the size; the pixels become transparent black.
  void Reinitialize(int width, int height);

  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  std::span<const std::uint8_t> RawPixels() const { return pixels_; }
  // Replaces size and pixels at once (4 bytes per pixel, `width` × `height` of them).
  void SetRawPixels(int width, int height, std::vector<std::uint8_t> pixels);
  // Counts every change of size or pixels, so a drawing back end knows when to upload again.
  std::uint64_t Version() const { return version_; }

 private:
  std::size_t Offset(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  TextureFormat format_;
  bool mipChain_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace vex
