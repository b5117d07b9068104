/*
 * Turns PNG bytes into RGBA pixels and back through libpng's simplified API. Decoding checks the
 * signature, then the header, then the size limits, and only then allocates and reads the pixels;
 * Apply hands them to a texture. Encoding checks the buffer against its dimensions, measures the
 * output and then writes it. A failed decode yields nullopt and a failed encode an empty vector.
 */
#include "engine/net/image_conversion.hpp"

#include <png.h>

#include <array>
#include <cstring>

#include "engine/core/log.hpp"

namespace vex {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsPng(std::span<const std::uint8_t> bytes) {
  // Length comes first, so memcmp never reads past the end of short input.
  return bytes.size() >= kPngSignature.size() &&
         std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0;
}

// libpng's reader and writer state, released with its owner on every path.
class PngImage {
 public:
  PngImage() {
    std::memset(&image_, 0, sizeof image_);
    // libpng refuses a png_image whose version field does not match.
    image_.version = PNG_IMAGE_VERSION;
  }
  // The struct holds a pointer to libpng's own state, which a copy would free a second time.
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  ~PngImage() { png_image_free(&image_); }
  png_image& Get() { return image_; }
  const char* Message() const { return image_.message; }

 private:
  png_image image_;
};

}  // namespace

std::optional<DecodedImage> ImageConversion::Decode(std::span<const std::uint8_t> bytes) {
  if (!IsPng(bytes)) {
    Log::Warning("Picture refused: the data is not a PNG ({} bytes)", bytes.size());
    return std::nullopt;
  }
  PngImage png;
  // Reads the header only: the size is checked before any pixel is decoded.
  if (!png_image_begin_read_from_memory(&png.Get(), bytes.data(), bytes.size())) {
    Log::Warning("Picture refused: {}", png.Message());
    return std::nullopt;
  }
  const png_uint_32 width = png.Get().width;
  const png_uint_32 height = png.Get().height;
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    Log::Warning("Picture refused: {}x{} exceeds the {}-pixel limit", width, height, kMaxSide);
    return std::nullopt;
  }
  // Both sides are at most 4096 by now, so the product fits even a 32-bit long. 4096x1024 is
  // exactly the limit and passes; 4096x1025 does not.
  if (static_cast<long>(width) * static_cast<long>(height) > kMaxPixels) {
    Log::Warning("Picture refused: {}x{} has more than {} pixels", width, height, kMaxPixels);
    return std::nullopt;
  }
  // Must precede PNG_IMAGE_SIZE, which reads it: a 3x2 picture needs 3 * 2 * 4 = 24 bytes. libpng
  // converts palette, grey and 16-bit sources to this layout.
  png.Get().format = PNG_FORMAT_RGBA;
  DecodedImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.rgba.resize(PNG_IMAGE_SIZE(png.Get()));
  if (!png_image_finish_read(&png.Get(), nullptr, image.rgba.data(), 0, nullptr)) {
    Log::Warning("Picture refused: {}", png.Message());
    return std::nullopt;
  }
  return image;
}

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const std::uint8_t> bytes) {
  auto image = Decode(bytes);
  if (!image) return false;
  Apply(texture, std::move(*image));
  return true;
}

void ImageConversion::Apply(Texture2D& texture, DecodedImage image) {
  texture.SetRawPixels(image.width, image.height, std::move(image.rgba));
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
  return EncodeToPNG(texture.Width(), texture.Height(), texture.RawPixels());
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(int width, int height,
                                                       std::span<const std::uint8_t> rgba) {
  std::vector<std::uint8_t> encoded;
  if (width <= 0 || height <= 0) return encoded;
  // libpng receives only a pointer to the pixels, so a short buffer would be read past its end.
  // Widening before the multiplication keeps large sides from overflowing int.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    Log::Error("Picture not encoded: {} bytes do not make {}x{} pixels", rgba.size(), width,
               height);
    return encoded;
  }
  PngImage png;
  png.Get().width = static_cast<png_uint_32>(width);
  png.Get().height = static_cast<png_uint_32>(height);
  png.Get().format = PNG_FORMAT_RGBA;
  // The first call only measures; the second writes into a buffer of that size.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png.Get(), nullptr, &size, 0, rgba.data(), 0, nullptr)) {
    Log::Error("Picture not encoded: {}", png.Message());
    return encoded;
  }
  encoded.resize(size);
  if (!png_image_write_to_memory(&png.Get(), encoded.data(), &size, 0, rgba.data(), 0, nullptr)) {
    Log::Error("Picture not encoded: {}", png.Message());
    encoded.clear();
    return encoded;
  }
  // The second call sets size to the bytes it wrote, so any surplus is dropped.
  encoded.resize(size);
  return encoded;
}

}  // namespace vex
