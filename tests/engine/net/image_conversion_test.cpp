#include "engine/net/image_conversion.hpp"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/net/sprite.hpp"

namespace vex {
namespace {

TEST(ImageConversion, APngRoundTripKeepsEveryPixelAndResizesTheTexture) {
  Texture2D original(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      original.SetPixel(x, y,
                        {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60), 7,
                         static_cast<std::uint8_t>(255 - x)});
    }
  }
  const auto png = ImageConversion::EncodeToPNG(original);
  auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  ASSERT_TRUE(ImageConversion::LoadImage(*texture, png));
  EXPECT_EQ(texture->Width(), 5);
  EXPECT_EQ(texture->Height(), 4);
  EXPECT_FALSE(texture->HasMipChain());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(texture->GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;
  }
  auto sprite = Sprite::Whole(texture);
  EXPECT_EQ(sprite->PixelRect().width, 5);
  EXPECT_EQ(sprite->PixelRect().height, 4);
  EXPECT_EQ(sprite->Texture(), texture);
}

TEST(ImageConversion, DecodesAJpeg) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < 16 * 8; ++i) pixels.insert(pixels.end(), {230, 120, 20});
  std::vector<std::uint8_t> jpeg;
  stbi_write_jpg_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<std::uint8_t*>(data),
                    static_cast<std::uint8_t*>(data) + size);
      },
      &jpeg, 16, 8, 3, pixels.data(), 95);
  Texture2D texture(2, 2);
  ASSERT_TRUE(ImageConversion::LoadImage(texture, jpeg));
  EXPECT_EQ(texture.Width(), 16);
  EXPECT_EQ(texture.Height(), 8);
  const Color32 middle = texture.GetPixel(8, 4);
  EXPECT_NEAR(middle.r, 230, 6);
  EXPECT_NEAR(middle.g, 120, 6);
  EXPECT_NEAR(middle.b, 20, 6);
  EXPECT_EQ(middle.a, 255);
}

TEST(ImageConversion, RefusesDataThatIsNotAPictureItTakesAndLeavesTheTextureAlone) {
  Texture2D texture(2, 2);
  texture.SetPixel(1, 1, {1, 2, 3, 4});
  const std::string gif = "GIF89a\x01\x00\x01\x00";
  const std::vector<std::uint8_t> garbage(gif.begin(), gif.end());
  EXPECT_FALSE(ImageConversion::LoadImage(texture, garbage));
  std::vector<std::uint8_t> truncated = ImageConversion::EncodeToPNG(Texture2D(8, 8));
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(ImageConversion::LoadImage(texture, truncated));
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
}

TEST(ImageConversion, RefusesAPictureAboveTheSizeCapBeforeDecodingIt) {
  // A valid header claiming 20000 x 20000 pixels: refused from the header alone.
  std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(Texture2D(1, 1));
  auto writeBigEndian = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  };
  writeBigEndian(16, 20000);  // IHDR width
  writeBigEndian(20, 20000);  // IHDR height
  EXPECT_FALSE(ImageConversion::Decode(png).has_value());
}

TEST(ImageConversion, EncodesNothingFromPixelsThatDoNotFillTheSize) {
  const std::vector<std::uint8_t> tooFew(4 * 4 * 4 - 1, 255);
  EXPECT_TRUE(ImageConversion::EncodeToPNG(4, 4, tooFew).empty());
}

}  // namespace
}  // namespace vex
