#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// Scrambles the texts the game keeps in the key-value store so that no balance or name can be
// read (or edited) there in plain form. Each character is combined with a repeating key and
// re-spelled as two symbols of a 64-symbol alphabet whose choice also depends on the position.
// Works on 16-bit code units.
class TextCipher {
 public:
  // Two symbols per character. Answers nothing when a character is too far from the key to be
  // written in eight binary digits (key length + (character XOR key character) above 255).
  static std::optional<std::u16string> Encode(std::u16string_view plain, std::u16string_view key);

  // One character per two symbols. Never fails: a symbol outside the alphabet reads as the
  // digits 0000 and an odd last symbol is dropped, so a foreign text decodes into another text.
  static std::u16string Decode(std::u16string_view cipher, std::u16string_view key);
};

}  // namespace vex
