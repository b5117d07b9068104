// Downloaded pictures: any bytes decode without harm, never above the size cap, and a decoded
// picture survives being written as PNG and read again.
#include "engine/net/image_conversion.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = vex::ImageConversion::Decode(vex::fuzz::AsBytes(data, size));
  if (!image) return 0;
  constexpr int kMaxSide = vex::ImageConversion::kMaxSide;
  if (image->width < 1 || image->height < 1 || image->width > kMaxSide ||
      image->height > kMaxSide) {
    vex::fuzz::Fail("a picture outside the size cap was decoded");
  }
  if (image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4u) {
    vex::fuzz::Fail("decoded pixels do not fill the picture");
  }
  const auto png = vex::ImageConversion::EncodeToPNG(image->width, image->height, image->rgba);
  const auto again = vex::ImageConversion::Decode(png);
  if (!again || again->rgba != image->rgba) vex::fuzz::Fail("a picture changed through PNG");
  return 0;
}
