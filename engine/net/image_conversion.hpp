#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/net/texture_2d.hpp"

namespace vex {

// A decoded picture before it becomes a texture; safe to make on a worker.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// PNG in, PNG out (libpng). Pictures come from the web and from files another program may have
// written, so they are decoded by a library that is fuzzed where it is made and kept current by
// the system; only PNG is taken (the game's downloaded pictures are PNG), and a picture above
// the size caps is refused from its header, before anything is allocated for its pixels.
class ImageConversion {
 public:
  static constexpr int kMaxSide = 4096;
  // A few kilobytes of PNG can claim 4096x4096 pixels: 64 MB to decode and seconds to encode.
  static constexpr long kMaxPixels = 2048L * 2048L;

  // Thread-safe. Nothing (with one log line) when the bytes are not a picture it takes.
  static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes);
  // Decodes into `texture`, resizing it. False, with the texture unchanged, when decoding fails.
  static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes);
  static void Apply(Texture2D& texture, DecodedImage image);

  static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
  // Thread-safe form for pixels copied off a texture.
  static std::vector<std::uint8_t> EncodeToPNG(int width, int height,
                                               std::span<const std::uint8_t> rgba);
};

}  // namespace vex
