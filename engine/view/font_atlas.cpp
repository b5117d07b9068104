/*
 * Bakes a font into one RGBA texture and decodes, looks up and measures UTF-8 text against it. The
 * constructor makes a texture with only the white patch, so drawing works before or without a
 * font; a successful Load replaces its pixels and fills the glyph table. That table follows the
 * order of kRanges, which both Load and Find walk with a running offset, so the two must stay in
 * step.
 */
#include "engine/view/font_atlas.hpp"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/net/texture_2d.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace vex {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kGlyphRows = 508;
// The patch is several rows high so that filtered sampling at its middle touches white texels
// only.
constexpr int kWhiteRows = 4;  // below the glyphs
constexpr int kAtlasHeight = kGlyphRows + kWhiteRows;

}  // namespace

FontAtlas::FontAtlas() {
  MakeWhiteOnly();
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::MakeWhiteOnly() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight * 4, 255);
  // Byte 3 of each pixel is its alpha. Clearing stops before the last 4 rows, so the glyph area is
  // transparent and the patch stays opaque.
  for (std::size_t i = 3; i < rgba.size() - kAtlasWidth * kWhiteRows * 4; i += 4) rgba[i] = 0;
  texture_ = std::make_shared<Texture2D>(kAtlasWidth, kAtlasHeight);
  texture_->SetRawPixels(kAtlasWidth, kAtlasHeight, std::move(rgba));
  // The middle of the white rows: v = (508 + 2) / 512, about 0.996.
  whiteUv_ = {0.5f / kAtlasWidth, (kGlyphRows + kWhiteRows * 0.5f) / kAtlasHeight};
}

// The members change only after packing has succeeded, so a failed load leaves the atlas as it
// was.
bool FontAtlas::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  stbtt_fontinfo info;
  // The empty check comes first because stb reads the header straight from the pointer, without
  // knowing the data's length.
  if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    Log::Warning("no font at {}: texts are not drawn", file.string());
    return false;
  }
  std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth) * kGlyphRows);
  std::array<stbtt_packedchar, kCount> packed{};
  std::array<stbtt_pack_range, kRanges.size()> ranges{};
  int offset = 0;
  for (std::size_t r = 0; r < kRanges.size(); ++r) {
    ranges[r].font_size = kBakeSize;
    ranges[r].first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
    ranges[r].num_chars = kRanges[r].count;
    // Each range writes its glyphs behind the previous one's: the three start at 0, 224 and 248.
    ranges[r].chardata_for_range = packed.data() + offset;
    offset += kRanges[r].count;
  }
  // A pack that could not begin holds nothing to end: ending it would free what it never took.
  stbtt_pack_context pack{};
  bool fits = false;
  // One pixel of padding keeps neighbouring glyphs from bleeding into each other when the texture
  // is filtered.
  if (stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kGlyphRows, 0, 1, nullptr)) {
    fits = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(),
                                static_cast<int>(ranges.size())) != 0;
    stbtt_PackEnd(&pack);
  }
  if (!fits) {
    Log::Warning("font {} does not fit its atlas: texts are not drawn", file.string());
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  ascent_ = static_cast<float>(ascent) * scale;
  // stb gives the descent as a negative number, so subtracting it adds to the height.
  lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

  // White glyph pixels whose alpha is the coverage, so a tint colours them.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight * 4, 255);
  // Coverage spans just the glyph rows, so the white patch below keeps its alpha of 255.
  for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
  texture_->SetRawPixels(kAtlasWidth, kAtlasHeight, std::move(rgba));
  for (int i = 0; i < kCount; ++i) {
    const stbtt_packedchar& b = packed[static_cast<std::size_t>(i)];
    Glyph& glyph = glyphs_[static_cast<std::size_t>(i)];
    glyph.x0 = b.xoff;
    glyph.y0 = b.yoff;
    glyph.x1 = b.xoff2;
    glyph.y1 = b.yoff2;
    glyph.u0 = static_cast<float>(b.x0) / kAtlasWidth;
    // Divided by the full texture height of 512, not the 508 rows given to the packer, because the
    // texture includes the white patch.
    glyph.v0 = static_cast<float>(b.y0) / kAtlasHeight;
    glyph.u1 = static_cast<float>(b.x1) / kAtlasWidth;
    glyph.v1 = static_cast<float>(b.y1) / kAtlasHeight;
    glyph.advance = b.xadvance;
  }
  loaded_ = true;
  return true;
}

// For example U+2013 lies 3 into the second range, so its glyph is at 224 + 3 = 227. The fallback
// works because '?' is in the first range, at 63 - 32 = 31.
const FontAtlas::Glyph& FontAtlas::Find(char32_t character) const {
  std::size_t offset = 0;
  for (const Range& range : kRanges) {
    if (character >= range.first && character < range.first + static_cast<char32_t>(range.count))
      return glyphs_[offset + (character - range.first)];
    offset += static_cast<std::size_t>(range.count);
  }
  return glyphs_['?' - kRanges[0].first];
}

// Adds up the advances without kerning and scales linearly: an advance of 20 at the bake size
// counts as 10 at 20 pixels. A line break is not in the atlas and would count as '?', so pass one
// line at a time.
float FontAtlas::Measure(std::string_view utf8, float pixelSize) const {
  if (!loaded_) return 0.f;
  float width = 0.f;
  for (std::size_t at = 0; at < utf8.size();) width += Find(NextCharacter(utf8, at)).advance;
  return width * pixelSize / kBakeSize;
}

// Needs `at` to be inside the text, and moves it by at least one byte, so loops over a text end.
// For example E2 82 AC starts with 2, grows to 0x82 and then to 0x20AC, and `at` moves by 3.
char32_t FontAtlas::NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    value = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    value = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    ++at;
    return U'?';
  }
  if (at + static_cast<std::size_t>(extra) >= text.size()) {  // cut short
    at = text.size();
    return U'?';
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xc0) != 0x80) {
      // Stops on the offending byte instead of passing it, so a valid character that starts there
      // is still read.
      at += static_cast<std::size_t>(i);
      return U'?';
    }
    value = (value << 6) | (next & 0x3f);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return value;
}

}  // namespace vex
