/*
 * Converts text between UTF-8, UTF-16 code units and UTF-16LE bytes. The UTF-8 and UTF-16
 * directions go through whole code points: DecodeUtf8 reads one at a time and the caller splits it
 * into units, while Utf16ToUtf8 joins surrogate pairs before AppendUtf8 encodes them. The byte
 * conversions work unit by unit and leave unpaired surrogates as they are.
 */
#include "engine/storage/text_encoding.hpp"

namespace vex {
namespace {

constexpr char32_t kReplacementCodePoint = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes one code point at `at` and advances past it. Follows the Unicode "maximal subpart"
// rule: an ill-formed sequence is replaced once and decoding resumes at the first byte that
// could not belong to it, so one bad byte never swallows the valid text after it.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  // Needs `at` inside the text. At least this byte is consumed, even when it is ill-formed, so the
  // caller's loop always ends.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;

  int continuationCount = 0;
  char32_t codePoint = 0;
  // The allowed range of the first continuation byte rules out overlong forms, surrogates and
  // code points above U+10FFFF before any further byte is consumed.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 could only start overlong forms and F5 and up would pass U+10FFFF, so they fall to
  // the last branch together with stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuationCount = 1;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuationCount = 2;
    codePoint = lead & 0x0F;
    // E0 A0 starts at U+0800, the first code point that needs three bytes; ED 9F ends at U+D7FF,
    // just below the surrogates.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuationCount = 3;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementCodePoint;
  }

  for (int i = 0; i < continuationCount; ++i) {
    if (at >= text.size()) return kReplacementCodePoint;
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool inRange = i == 0 ? (byte >= low && byte <= high) : IsContinuation(byte);
    // The offending byte is not consumed: E2 82 41 gives one U+FFFD, and the next call reads 41 as
    // "A".
    if (!inRange) return kReplacementCodePoint;
    // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
    ++at;
  }
  return codePoint;
}

// Expects a code point up to U+10FFFF that is not a surrogate; it checks neither, and its callers
// pass no others.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string TextEncoding::Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: no byte yields more than one unit, and four-byte sequences yield two.
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const char32_t codePoint = DecodeUtf8(utf8, at);
    if (codePoint < 0x10000) {
      out.push_back(static_cast<char16_t>(codePoint));
    } else {
      // U+1F600 leaves offset 0xF600, whose upper ten bits (0x3D) and lower ten (0x200) give D83D
      // DE00.
      const char32_t offset = codePoint - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Three bytes per unit is the worst case; a surrogate pair takes four for its two units.
  out.reserve(utf16.size() * 3);
  for (std::size_t at = 0; at < utf16.size(); ++at) {
    const char16_t unit = utf16[at];
    // A high surrogate at the very end, or before anything but a low one, is replaced alone, and
    // the unit after it is read afresh.
    if (IsHighSurrogate(unit) && at + 1 < utf16.size() && IsLowSurrogate(utf16[at + 1])) {
      const char16_t low = utf16[++at];
      AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00));
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacementCodePoint);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::vector<std::uint8_t> TextEncoding::ToUtf16LeBytes(std::u16string_view utf16) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(utf16.size() * 2);
  for (const char16_t unit : utf16) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

std::u16string TextEncoding::FromUtf16LeBytes(std::span<const std::uint8_t> bytes) {
  std::u16string out;
  // The extra place is for the replacement of an odd last byte.
  out.reserve(bytes.size() / 2 + 1);
  std::size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    out.push_back(static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8)));
  }
  if (at < bytes.size()) out.push_back(kReplacement);
  return out;
}

}  // namespace vex
