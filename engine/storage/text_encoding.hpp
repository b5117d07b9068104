#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

// Conversions between the UTF-8 text the game keeps and the 16-bit code units that some of its
// stored formats are defined over (the value cipher works per code unit, the progress snapshot
// is written as UTF-16LE bytes).
//
// None of these fail: input that is not well formed is repaired with U+FFFD (the replacement
// character), one per maximal ill-formed sequence of UTF-8, one per unpaired surrogate, and one
// for a trailing odd byte of UTF-16LE. Well-formed input converts losslessly in both directions.
class TextEncoding {
 public:
  static constexpr char16_t kReplacement = u'\uFFFD';

  static std::u16string Utf8ToUtf16(std::string_view utf8);
  static std::string Utf16ToUtf8(std::u16string_view utf16);

  // Two bytes per code unit, low byte first, no byte-order mark.
  static std::vector<std::uint8_t> ToUtf16LeBytes(std::u16string_view utf16);
  static std::u16string FromUtf16LeBytes(std::span<const std::uint8_t> bytes);
};

}  // namespace vex
