#include "game/data/storage/text_cipher.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_table.hpp"
#include "engine/storage/text_encoding.hpp"
#include "game/content/game_parts.hpp"
#include "game/data/data_texts.hpp"

namespace vex {
namespace {

class TextCipherTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameParts(); }
  // Position of a symbol in the alphabet.
  static int Position(char16_t symbol) {
    const std::string& alphabet = Texts::Get(DataTexts::kCipherAlphabet);
    return static_cast<int>(alphabet.find(static_cast<char>(symbol)));
  }
};

TEST_F(TextCipherTest, DecodeUndoesEncodeForStoredTexts) {
  const std::u16string texts[] = {
      u"",      u"0",         u"-2147483647", u"0.1",
      u"1e-07", u"Vex Prime", u"CL100",       u"~!@#$%^&*()_+{}|:\"<>?"};
  const std::u16string keys[] = {u"k", u"VexRoad", u"a much longer key than the text"};
  for (const auto& key : keys) {
    for (const auto& text : texts) {
      const auto encoded = TextCipher::Encode(text, key);
      ASSERT_TRUE(encoded.has_value());
      EXPECT_EQ(encoded->size(), text.size() * 2);
      EXPECT_EQ(TextCipher::Decode(*encoded, key), text);
    }
  }
}

// Worked out by hand from the game's own key ("VexRoad", length 7) and alphabet, so that a
// change of either, or of a step of the scrambling, shows here rather than as every stored value
// of a player reading as its default. For "0": '0' XOR 'V' = 0x66, + 7 = 0x6D, nibbles 6 and 13,
// symbols 4 * 6 + 0 = 24 ('L') and 4 * 13 + 1 = 53 ('l').
TEST_F(TextCipherTest, StoredTextsHaveKnownSymbols) {
  struct KnownAnswer {
    std::u16string plain;
    std::u16string cipher;
  };
  const KnownAnswer answers[] = {
      {u"", u""},
      {u"0", u"Ll"},
      {u"-1", u"3U6d"},
      {u"1000", u"Lv6jDMXt"},
      // Characters equal to the key's give the smallest value, 7; the eighth character wraps
      // round to the key's first.
      {u"Vex Road", u"QVwNQVbtD1TkQgAt"},
  };
  const std::u16string key = TextEncoding::Utf8ToUtf16(Texts::Get(DataTexts::kCipherKey));
  for (const auto& [plain, cipher] : answers) {
    SCOPED_TRACE(TextEncoding::Utf16ToUtf8(plain));
    EXPECT_EQ(TextCipher::Encode(plain, key), cipher);
    EXPECT_EQ(TextCipher::Decode(cipher, key), plain);
  }
}

TEST_F(TextCipherTest, SymbolsRunThroughTheFourPhases) {
  const auto encoded = TextCipher::Encode(u"7z", u"VexRoad");
  ASSERT_TRUE(encoded.has_value());
  ASSERT_EQ(encoded->size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Position((*encoded)[i]) % 4, i);
}

TEST_F(TextCipherTest, ShowsNoReadableDigits) {
  const auto encoded = TextCipher::Encode(u"1000", u"VexRoad");
  ASSERT_TRUE(encoded.has_value());
  EXPECT_EQ(encoded->find(u"1000"), std::u16string::npos);
}

TEST_F(TextCipherTest, CharacterTooFarFromTheKeyCannotBeEncoded) {
  EXPECT_FALSE(TextCipher::Encode(u"price \u20AC", u"VexRoad").has_value());
  EXPECT_FALSE(TextCipher::Encode(u"1", u"").has_value());
}

TEST_F(TextCipherTest, ForeignTextDecodesWithoutFailing) {
  // A symbol outside the alphabet reads as 0000; an odd last symbol is dropped.
  const std::u16string decoded = TextCipher::Decode(u"\u00e9\u00e9\u00e9", u"k");
  EXPECT_EQ(decoded.size(), 1u);
  EXPECT_NE(TextCipher::Decode(u"zz", u"k"), u"zz");
}

}  // namespace
}  // namespace vex
