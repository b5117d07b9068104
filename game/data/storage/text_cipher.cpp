/*
 * Encode turns each character into eight binary digits and cuts the digit string into groups of
 * four; each group, together with a phase that cycles through 0 to 3, picks one symbol. Decode
 * walks the same path backwards: symbols to digits, digits to numbers, numbers to characters. Both
 * must step the phase once per symbol and the key once per character, or the two directions fall
 * out of line.
 */
#include "game/data/storage/text_cipher.hpp"

#include "engine/core/text_table.hpp"
#include "engine/storage/text_encoding.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

constexpr int kBitsPerCharacter = 8;
constexpr int kBitsPerSymbol = 4;
constexpr int kPhases = 4;

struct Alphabet {
  std::u16string symbols;
  std::u16string substitute;
};

// The alphabet is a fixed text of the program; it is read from the text table once.
const Alphabet& CurrentAlphabet() {
  // Read on first use and kept for the life of the process, so a later change in the text table
  // has no effect here.
  static const Alphabet alphabet{
      TextEncoding::Utf8ToUtf16(Texts::Get(DataTexts::kCipherAlphabet)),
      TextEncoding::Utf8ToUtf16(Texts::Get(DataTexts::kCipherSubstitute))};
  return alphabet;
}

// Appends the `width` binary digits of `value`, most significant first; a value of 0 or less
// gives zeros. Answers false when the value needs more places.
bool AppendBinary(int value, int width, std::u16string& digits) {
  // With width 8 the largest value accepted is 255; with width 4 it is 15.
  if (value >= (1 << width)) return false;
  for (int bit = width - 1; bit >= 0; --bit) {
    digits.push_back(value > 0 && ((value >> bit) & 1) ? u'1' : u'0');
  }
  return true;
}

int ReadBinary(std::u16string_view digits) {
  int value = 0;
  for (char16_t digit : digits) value = value * 2 + (digit == u'1' ? 1 : 0);
  return value;
}

}  // namespace

std::optional<std::u16string> TextCipher::Encode(std::u16string_view plain,
                                                 std::u16string_view key) {
  if (key.empty()) return std::nullopt;
  const int keyLength = static_cast<int>(key.size());
  std::u16string digits;
  digits.reserve(plain.size() * kBitsPerCharacter);
  std::size_t k = 0;
  for (char16_t c : plain) {
    // For example, 'A' (65) with key character 'B' (66) and a key of 3 gives 3 + 3 = 6, digits
    // 00000110.
    const int v = keyLength + (c ^ key[k]);
    if (!AppendBinary(v, kBitsPerCharacter, digits)) return std::nullopt;
    k = (k + 1) % key.size();
  }

  const Alphabet& alphabet = CurrentAlphabet();
  std::u16string result;
  result.reserve(plain.size() * 2);
  int phase = 0;
  for (std::size_t at = 0; at + kBitsPerSymbol <= digits.size(); at += kBitsPerSymbol) {
    // Groups 0 and 6 at phases 0 and 1 give indexes 0 and 25; the highest possible index is 4 * 15
    // + 3 = 63.
    const std::size_t index = static_cast<std::size_t>(
        kPhases * ReadBinary({digits.data() + at, kBitsPerSymbol}) + phase);
    if (index < alphabet.symbols.size()) {
      result.push_back(alphabet.symbols[index]);
    } else {
      result += alphabet.substitute;
    }
    phase = (phase + 1) % kPhases;
  }
  return result;
}

std::u16string TextCipher::Decode(std::u16string_view cipher, std::u16string_view key) {
  if (key.empty()) return {};
  const Alphabet& alphabet = CurrentAlphabet();
  std::u16string digits;
  digits.reserve(cipher.size() * kBitsPerSymbol);
  int phase = 0;
  for (char16_t symbol : cipher) {
    const std::size_t found = alphabet.symbols.find(symbol);
    // A position of -1 yields 0 or -1 after the division below, and AppendBinary writes both as
    // zeros.
    const int position = found == std::u16string::npos ? -1 : static_cast<int>(found);
    // C-style division truncates toward zero, as the encoding's inverse expects.
    AppendBinary((position - phase) / kPhases, kBitsPerSymbol, digits);
    phase = (phase + 1) % kPhases;
  }

  const int keyLength = static_cast<int>(key.size());
  std::u16string plain;
  plain.reserve(digits.size() / kBitsPerCharacter);
  std::size_t k = 0;
  for (std::size_t at = 0; at + kBitsPerCharacter <= digits.size(); at += kBitsPerCharacter) {
    const int e = ReadBinary({digits.data() + at, kBitsPerCharacter});
    // Undoes Encode's sum before the XOR: 6 - 3 = 3, and 3 XOR 66 is 65 again.
    plain.push_back(static_cast<char16_t>(key[k] ^ (e - keyLength)));
    k = (k + 1) % key.size();
  }
  return plain;
}

}  // namespace vex
