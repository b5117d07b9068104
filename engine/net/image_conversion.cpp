#include "engine/net/image_conversion.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <cstring>
#include <limits>

#include "engine/core/log.hpp"

namespace vex {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kPngSignature.size() &&
         std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

}  // namespace

std::optional<DecodedImage> ImageConversion::Decode(std::span<const std::uint8_t> bytes) {
  if (!IsPng(bytes) && !IsJpeg(bytes)) {
    Log::Warning("Picture refused: the data is neither PNG nor JPEG ({} bytes)", bytes.size());
    return std::nullopt;
  }
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Warning("Picture refused: {} bytes is too large", bytes.size());
    return std::nullopt;
  }
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    Log::Warning("Picture refused: {}", stbi_failure_reason());
    return std::nullopt;
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    Log::Warning("Picture refused: {}x{} exceeds the {}-pixel limit", width, height, kMaxSide);
    return std::nullopt;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!pixels) {
    Log::Warning("Picture refused: {}", stbi_failure_reason());
    return std::nullopt;
  }
  DecodedImage image{width, height, {}};
  image.rgba.assign(
      pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
  stbi_image_free(pixels);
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
  std::vector<std::uint8_t> png;
  if (width <= 0 || height <= 0) return png;
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    Log::Error("Picture not encoded: {} bytes do not make {}x{} pixels", rgba.size(), width,
               height);
    return png;
  }
  stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

}  // namespace vex
