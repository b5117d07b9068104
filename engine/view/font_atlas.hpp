#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/math/vector2.hpp"

namespace vex {

class Texture2D;

// A TrueType font baked once into a texture of glyphs (Latin-1, the dashes, quotes, bullet and
// ellipsis of general punctuation, and the euro sign), as UI texts draw it.
// Glyph boxes are in pixels at the bake size, y down from the baseline; drawing at another size
// scales them. The texture also holds a patch of white, so untextured UI pictures and texts
// share one texture and draw in one batch.
class FontAtlas {
 public:
  static constexpr float kBakeSize = 40.f;
  // The characters baked, as ranges of code points.
  struct Range {
    char32_t first;
    int count;
  };
  static constexpr std::array<Range, 3> kRanges{{{32, 224}, {0x2010, 24}, {0x20AC, 1}}};
  static constexpr int kCount = 224 + 24 + 1;
  // The font of the game's texts (from fonts-dejavu-core).
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box from the pen position
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the texture, v down
    float advance = 0;
  };

  FontAtlas();
  ~FontAtlas();

  // Bakes the font file; false, with one log line, when the file cannot be read or is no font.
  // Without a font the atlas still holds its white patch, and texts measure as empty.
  bool Load(const std::filesystem::path& file);
  bool HasFont() const { return loaded_; }

  const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
  Vector2 WhiteUv() const { return whiteUv_; }
  // The glyph of a character; characters the atlas lacks draw as '?'.
  const Glyph& Find(char32_t character) const;
  // Distance from the baseline up to the top of the tallest letters, and between lines, at the
  // bake size.
  float Ascent() const { return ascent_; }
  float LineHeight() const { return lineHeight_; }
  // Width of one line of UTF-8 text at `pixelSize`.
  float Measure(std::string_view utf8, float pixelSize) const;

  // The next character of UTF-8 text, moving `at` past it; malformed bytes read as '?'.
  static char32_t NextCharacter(std::string_view text, std::size_t& at);

 private:
  void MakeWhiteOnly();

  std::shared_ptr<Texture2D> texture_;
  std::array<Glyph, kCount> glyphs_{};
  Vector2 whiteUv_;
  float ascent_ = kBakeSize * 0.8f;
  float lineHeight_ = kBakeSize * 1.2f;
  bool loaded_ = false;
};

}  // namespace vex
