/*
 * Encodes textures to PNG, loads them back and checks that pictures which cannot be accepted are
 * refused with the target texture left as it was. Several tests edit an encoded PNG in place: they
 * change or insert bytes, then FixChunkCrc recomputes the checksum, so that the edit under test is
 * what the decoder reacts to. Refusals are recognised by the return value and, in some tests, by
 * the message logged.
 */
#include "engine/net/image_conversion.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/net/sprite.hpp"
#include "tests/engine/storage/log_capture.hpp"

namespace vex {
namespace {

TEST(ImageConversion, APngRoundTripKeepsEveryPixelAndResizesTheTexture) {
  Texture2D original(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Red follows x, green follows y and alpha differs by column, so a flipped, swapped or
      // shifted picture cannot match.
      original.SetPixel(x, y,
                        {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 60), 7,
                         static_cast<std::uint8_t>(255 - x)});
    }
  }
  const auto png = ImageConversion::EncodeToPNG(original);
  // Starts with another size and without mipmaps: loading must change the first and keep the
  // second.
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

// Chunks are length, type, data and a CRC over type and data, all big-endian.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  // The highest byte goes first: the shifts are 24, 16, 8 and 0, so 4097 is stored as 0, 0, 16, 1.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The chunk starts at its length field. Skipping those 4 bytes reaches the type, the sum covers 4
// + length bytes, and it is stored right after them, at 8 + length. The whole chunk must already
// be in the vector, and the length given must be that of its data.
void FixChunkCrc(std::vector<std::uint8_t>& png, std::size_t chunkStart, std::uint32_t length) {
  const std::uint32_t crc =
      static_cast<std::uint32_t>(crc32(0, png.data() + chunkStart + 4, 4 + length));
  PutBigEndian(png, chunkStart + 8 + length, crc);
}

TEST(ImageConversion, APngWithAnEmptyFirstDataChunkDecodes) {
  Texture2D original(3, 2);
  original.SetPixel(2, 1, {10, 20, 30, 40});
  std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(original);
  const std::string_view firstData = "IDAT";
  const auto dataType = std::search(png.begin(), png.end(), firstData.begin(), firstData.end());
  ASSERT_NE(dataType, png.end());
  // The search finds the type, and the chunk begins 4 bytes earlier, at its length. An index is
  // kept because the insert below invalidates iterators.
  const std::size_t chunkStart = static_cast<std::size_t>(dataType - png.begin()) - 4;
  // Zero length, the type, no data, and four bytes that FixChunkCrc fills in. PNG lets the picture
  // data be split over consecutive IDAT chunks, so an empty one adds nothing and does not end the
  // data.
  const std::vector<std::uint8_t> emptyData = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0};
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(chunkStart), emptyData.begin(),
             emptyData.end());
  FixChunkCrc(png, chunkStart, 0);
  Texture2D texture(1, 1);
  ASSERT_TRUE(ImageConversion::LoadImage(texture, png));
  EXPECT_EQ(texture.GetPixel(2, 1), (Color32{10, 20, 30, 40}));
}

TEST(ImageConversion, RefusesJpegIncludingOneWithAHuffmanTableThatOverruns) {
  const std::vector<std::vector<std::uint8_t>> jpegs = {
      {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x1d, 0x00, 0xff, 0xff},
      {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00,
       0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xff, 0xd9},
  };
  for (const auto& jpeg : jpegs) {
    // A capture per picture keeps the count of 1 from mixing their messages.
    testing::LogCapture log;
    EXPECT_FALSE(ImageConversion::Decode(jpeg));
    EXPECT_EQ(log.CountContaining("not a PNG"), 1);
  }
}

TEST(ImageConversion, RefusesDataThatIsNotAPictureItTakesAndLeavesTheTextureAlone) {
  Texture2D texture(2, 2);
  // A marked pixel shows whether a failed load wrote to the texture.
  texture.SetPixel(1, 1, {1, 2, 3, 4});
  const std::string gif = "GIF89a\x01\x00\x01\x00";
  const std::vector<std::uint8_t> garbage(gif.begin(), gif.end());
  EXPECT_FALSE(ImageConversion::LoadImage(texture, garbage));
  std::vector<std::uint8_t> truncated = ImageConversion::EncodeToPNG(Texture2D(8, 8));
  // Half the file still starts like a PNG, so this fails later than the garbage above, and the
  // texture must be untouched even then.
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(ImageConversion::LoadImage(texture, truncated));
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
}

TEST(ImageConversion, RefusesAPictureAboveTheSizeCapsBeforeDecodingIt) {
  // A valid header claiming more pixels than a cap: refused from the header alone. A few
  // kilobytes of PNG of one colour can make the largest of these.
  const std::tuple<unsigned, unsigned, const char*> sizes[] = {
      {20000u, 1u, "exceeds the 4096-pixel limit"},
      {1u, 4097u, "exceeds the 4096-pixel limit"},
      {4096u, 4096u, "has more than 4194304 pixels"},
      {2049u, 2048u, "has more than 4194304 pixels"},
  };
  for (const auto& [width, height, message] : sizes) {
    SCOPED_TRACE(message);
    std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(Texture2D(1, 1));
    // The first chunk follows the 8-byte signature; its length and type take 8 more, so the width
    // is at 16 and the height at 20.
    PutBigEndian(png, 16, width);   // IHDR width
    PutBigEndian(png, 20, height);  // IHDR height
    // Without a matching checksum the header could be refused as damaged before its size was
    // looked at.
    FixChunkCrc(png, 8, 13);
    testing::LogCapture log;
    EXPECT_FALSE(ImageConversion::Decode(png).has_value());
    EXPECT_EQ(log.CountContaining(message), 1);
  }
}

TEST(ImageConversion, EncodesNothingFromPixelsThatDoNotFillTheSize) {
  // One byte short of the 64 that 4 by 4 pixels of 4 bytes need.
  const std::vector<std::uint8_t> tooFew(4 * 4 * 4 - 1, 255);
  EXPECT_TRUE(ImageConversion::EncodeToPNG(4, 4, tooFew).empty());
}

}  // namespace
}  // namespace vex
