/*
 * Checks that the font atlas turns UTF-8 text into characters, measures it in proportion to size,
 * and falls back to a question mark or an empty measure when a character or the font is not there.
 */
#include "engine/view/font_atlas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {
namespace {

TEST(FontAtlas, DecodesUtf8AndRefusesBrokenBytesWithoutReadingPastTheText) {
  // Some literals are split because a hex escape takes in any hex digits after it, such as the "a"
  // after \xff.
  const struct {
    std::string text;
    std::vector<char32_t> characters;
  } cases[] = {
      {"Km/h", {U'K', U'm', U'/', U'h'}},
      {"\xc3\xa9t\xc3\xa9", {U'\u00e9', U't', U'\u00e9'}},  // été
      {"1\xe2\x80\x94"
       "2",
       {U'1', U'\u2014', U'2'}},      // an em dash
      {"\xe2\x82\xac", {U'\u20ac'}},  // the euro sign
      {"\xff"
       "a",
       {U'?', U'a'}},        // not a lead byte
      {"\xe2\x80", {U'?'}},  // cut short at the end
      {"\xc3"
       "a",
       {U'?', U'a'}},  // a lead byte without its follower
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::vector<char32_t> decoded;
    // NextCharacter moves `at` forward itself, so it must consume at least one byte even of broken
    // input or this loop would not end.
    for (std::size_t at = 0; at < text.size();)
      decoded.push_back(FontAtlas::NextCharacter(text, at));
    EXPECT_EQ(decoded, expected);
  }
}

TEST(FontAtlas, BakesTheGameFontAndMeasuresAtAnySize) {
  FontAtlas font;
  ASSERT_TRUE(font.Load(FontAtlas::kDefaultFont));
  const float w = font.Measure("W", 20.f);
  EXPECT_GT(w, 5.f);
  EXPECT_FLOAT_EQ(font.Measure("WW", 20.f), 2 * w);
  EXPECT_FLOAT_EQ(font.Measure("W", 40.f), 2 * w);
  EXPECT_NE(font.Find(U'\u2014').u0, font.Find(U'?').u0) << "the dash has a glyph of its own";
  // Equal left texture edges show that both lookups gave the same glyph.
  EXPECT_EQ(font.Find(U'\u4e2d').u0, font.Find(U'?').u0) << "what the atlas lacks draws as ?";

  FontAtlas missing;
  EXPECT_FALSE(missing.Load("/no/such/font.ttf"));
  EXPECT_EQ(missing.Measure("W", 20.f), 0.f) << "without a font texts measure as empty";
  EXPECT_NE(missing.Texture(), nullptr) << "the white patch is still there for pictures";
}

}  // namespace
}  // namespace vex
