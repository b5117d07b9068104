#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// The stored form of a value's text: the cipher applied to its 16-bit code units, with the
// program's UTF-8 texts on either side.
class ValueCodec {
 public:
  // Nothing when a character of the text cannot be encoded with the key.
  static std::optional<std::string> Encode(std::string_view text, std::string_view key);
  // The decoded text, or `fallback` when it decodes to nothing.
  static std::string DecodeOr(std::string_view text, std::string_view key,
                              std::string_view fallback);
};

}  // namespace vex
