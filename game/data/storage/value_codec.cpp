/*
 * Wraps the cipher in text conversions: text and key go to UTF-16, through TextCipher, and the
 * result comes back as UTF-8.
 */
#include "game/data/storage/value_codec.hpp"

#include "engine/storage/text_encoding.hpp"
#include "game/data/storage/text_cipher.hpp"

namespace vex {

std::optional<std::string> ValueCodec::Encode(std::string_view text, std::string_view key) {
  std::optional<std::u16string> encoded =
      TextCipher::Encode(TextEncoding::Utf8ToUtf16(text), TextEncoding::Utf8ToUtf16(key));
  if (!encoded) return std::nullopt;
  return TextEncoding::Utf16ToUtf8(*encoded);
}

std::string ValueCodec::DecodeOr(std::string_view text, std::string_view key,
                                 std::string_view fallback) {
  std::string decoded = TextEncoding::Utf16ToUtf8(
      TextCipher::Decode(TextEncoding::Utf8ToUtf16(text), TextEncoding::Utf8ToUtf16(key)));
  // An empty stored text decodes to nothing, so it reads as the fallback and cannot be told from a
  // missing one.
  return decoded.empty() ? std::string(fallback) : decoded;
}

}  // namespace vex
