/*
 * Converts text between UTF-8, UTF-16 and little-endian bytes and compares the results with exact
 * expectations. Well-formed text has to survive both directions, while ill-formed input has to
 * turn into U+FFFD instead of failing. The tables fix the number of replacement characters too, so
 * a change in how bad sequences are grouped shows up here.
 */
#include "engine/storage/text_encoding.hpp"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(TextEncodingTest, WellFormedTextConvertsBothWaysLosslessly) {
  // The last row gives its length, 3 + 1 + 6 = 10, because a string built from the bare literal
  // would stop at the embedded NUL.
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"", u""},
      {"Vex Road 42", u"Vex Road 42"},
      {"h\xc3\xa9", u"h\u00e9"},                      // two bytes
      {"\xe2\x82\xac\xef\xbf\xbf", u"\u20ac\uffff"},  // three bytes, top of BMP
      {"\xf0\x9f\x9a\x97", u"\U0001F697"},            // four bytes: a surrogate pair
      {"\xf4\x8f\xbf\xbf", u"\U0010FFFF"},            // the last code point
      {std::string("nul\0inside", 10), std::u16string(u"nul\0inside", 10)},
  };
  for (const auto& [utf8, utf16] : cases) {
    // Names the row in a failure message, since the loop shares its expectations between rows.
    SCOPED_TRACE(utf8);
    EXPECT_EQ(TextEncoding::Utf8ToUtf16(utf8), utf16);
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(utf16), utf8);
  }
}

TEST(TextEncodingTest, IllFormedUtf8IsReplacedPerMaximalBadSequence) {
  // The count depends on how far a sequence could still be valid. E2 82 is a proper start, so it
  // is replaced as one unit; after E0 the byte 80 is not allowed, so E0 80 80 gives three
  // replacements.
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"a\x80z", u"a\uFFFDz"},                            // stray continuation byte
      {"a\xe2\x82z", u"a\uFFFDz"},                        // cut short: one replacement, 'z' kept
      {"\xc0\x80", u"\uFFFD\uFFFD"},                      // overlong NUL
      {"\xe0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xf5\xff", u"\uFFFD\uFFFD"},
      {"\xf0\x9f\x9a", u"\uFFFD"},  // a four-byte form without its last byte
  };
  for (const auto& [utf8, utf16] : cases) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(TextEncoding::Utf8ToUtf16(utf8), utf16);
  }
}

TEST(TextEncodingTest, UnpairedSurrogatesBecomeReplacementCharacters) {
  // DC00 before DBFF is a low surrogate followed by a high one, the wrong way round for a pair, so
  // each is replaced by itself.
  const std::u16string lonely = {u'a', 0xD800, u'b', 0xDC00, 0xDBFF};
  EXPECT_EQ(TextEncoding::Utf16ToUtf8(lonely),
            "a\xef\xbf\xbd"
            "b\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(TextEncodingTest, Utf16LeBytesAreLowByteFirstWithoutMark) {
  const std::u16string units = u"A\u20ac\U0001F697";
  // U+1F697 less 0x10000 is 0xF697; its upper ten bits give D83D and its lower ten DE97, stored as
  // 3d d8 97 de.
  const std::vector<std::uint8_t> bytes = {0x41, 0x00, 0xac, 0x20, 0x3d, 0xd8, 0x97, 0xde};
  EXPECT_EQ(TextEncoding::ToUtf16LeBytes(units), bytes);
  EXPECT_EQ(TextEncoding::FromUtf16LeBytes(bytes), units);

  // The lone last byte cannot form a unit and becomes one U+FFFD.
  const std::vector<std::uint8_t> oddLength = {0x41, 0x00, 0x42};
  EXPECT_EQ(TextEncoding::FromUtf16LeBytes(oddLength), u"A\uFFFD");
  EXPECT_TRUE(TextEncoding::FromUtf16LeBytes({}).empty());
}

}  // namespace
}  // namespace vex
