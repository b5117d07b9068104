// Downloaded pictures: any bytes decode without harm, never above the size caps, and a decoded
// picture survives being written as PNG and read again.
//
// The system's libpng carries no coverage marks, so random bytes rarely get past its checks of
// signatures, CRCs and compressed data. An input that does not start as a PNG is therefore read
// as a description of one, which is built with valid chunks: a header with fuzzed size, depth,
// colour type and interlacing, an optional palette, transparency and gamma, and the remaining
// bytes as the scanlines, compressed and split over several data chunks.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/net/image_conversion.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Reads the description's bytes in order; past the end it reads zeros.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = (word << 8) | Byte();
    return word;
  }
  std::vector<std::uint8_t> Take(std::size_t count) {
    count = std::min(count, size_ - std::min(at_, size_));
    std::vector<std::uint8_t> bytes(data_ + at_, data_ + at_ + count);
    at_ += count;
    return bytes;
  }
  std::vector<std::uint8_t> Rest() { return Take(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(word >> shift));
}

void AddChunk(std::vector<std::uint8_t>& png, const char (&type)[5],
              const std::vector<std::uint8_t>& data) {
  PutWord(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  const uLong crc = crc32(0, png.data() + typeAt, static_cast<uInt>(data.size() + 4));
  PutWord(png, static_cast<std::uint32_t>(crc));
}

// The bit depths each colour type allows, as the format defines them.
struct ColourType {
  std::uint8_t type;
  std::vector<std::uint8_t> depths;
};

std::vector<std::uint8_t> BuildPng(Reader& in) {
  static const std::array<ColourType, 5> kTypes = {
      {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}}};
  const std::uint8_t flags = in.Byte();   // which chunks, any size, interlacing
  const std::uint8_t layout = in.Byte();  // compression level and number of data chunks
  const ColourType& colour = kTypes[in.Byte() % kTypes.size()];
  const std::uint8_t depth = colour.depths[in.Byte() % colour.depths.size()];
  // Mostly small pictures, which decode; sometimes any size, which the caps must refuse.
  const bool anySize = (flags & 0x01) != 0;
  const std::uint32_t width = anySize ? in.Word() : 1 + in.Byte() % 64;
  const std::uint32_t height = anySize ? in.Word() : 1 + in.Byte() % 64;

  std::vector<std::uint8_t> png(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> header;
  PutWord(header, width);
  PutWord(header, height);
  header.insert(header.end(), {depth, colour.type, 0, 0, static_cast<std::uint8_t>(flags >> 7)});
  AddChunk(png, "IHDR", header);
  if ((flags & 0x02) != 0) AddChunk(png, "gAMA", in.Take(4));
  if (colour.type == 3 || (flags & 0x04) != 0) {
    const std::size_t entries = 1 + in.Byte();
    AddChunk(png, "PLTE", in.Take(entries * 3));
  }
  if ((flags & 0x08) != 0) AddChunk(png, "tRNS", in.Take(in.Byte()));

  const std::vector<std::uint8_t> scanlines = in.Rest();
  uLongf packedSize = compressBound(static_cast<uLong>(scanlines.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, scanlines.data(), static_cast<uLong>(scanlines.size()),
                layout % 10) != Z_OK) {
    std::abort();
  }
  packed.resize(packedSize);
  const std::size_t pieces = 1 + (layout / 10) % 4;
  const std::size_t pieceSize = std::max<std::size_t>(1, (packed.size() + pieces - 1) / pieces);
  for (std::size_t at = 0; at < packed.size(); at += pieceSize) {
    const std::size_t end = std::min(packed.size(), at + pieceSize);
    AddChunk(png, "IDAT", std::vector<std::uint8_t>(packed.begin() + at, packed.begin() + end));
  }
  AddChunk(png, "IEND", {});
  return png;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes;
  if (size >= kSignature.size() && std::memcmp(data, kSignature.data(), kSignature.size()) == 0) {
    bytes.assign(data, data + size);
  } else {
    Reader description(data, size);
    bytes = BuildPng(description);
  }
  const auto image = vex::ImageConversion::Decode(bytes);
  if (!image) return 0;
  constexpr int kMaxSide = vex::ImageConversion::kMaxSide;
  if (image->width < 1 || image->height < 1 || image->width > kMaxSide ||
      image->height > kMaxSide ||
      static_cast<long>(image->width) * image->height > vex::ImageConversion::kMaxPixels) {
    vex::fuzz::Fail("a picture outside the size caps was decoded");
  }
  if (image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4u) {
    vex::fuzz::Fail("decoded pixels do not fill the picture");
  }
  const auto png = vex::ImageConversion::EncodeToPNG(image->width, image->height, image->rgba);
  const auto again = vex::ImageConversion::Decode(png);
  if (!again || again->rgba != image->rgba) vex::fuzz::Fail("a picture changed through PNG");
  return 0;
}
