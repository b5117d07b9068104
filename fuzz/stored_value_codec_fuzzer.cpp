// The stored-value cipher and its codec: any stored text decodes without harm, and every text
// that encodes decodes back to itself.
#include <string>

#include "fuzz/fuzz_support.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/text_cipher.hpp"
#include "game/data/storage/value_codec.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  vex::RegisterDataTexts();  // the cipher's alphabet is one of the program's texts
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte splits the rest into a key and a text.
  const std::size_t keyLength = std::min<std::size_t>(data[0] % 32, size - 1);
  const std::string_view key = vex::fuzz::AsText(data + 1, keyLength);
  const std::string_view text = vex::fuzz::AsText(data + 1 + keyLength, size - 1 - keyLength);

  const std::string decoded = vex::ValueCodec::DecodeOr(text, key, "fallback");
  if (const auto encoded = vex::ValueCodec::Encode(decoded, key)) {
    if (vex::ValueCodec::DecodeOr(*encoded, key, "fallback") != decoded) {
      vex::fuzz::Fail("a decoded stored text does not survive encoding and decoding again");
    }
  }

  // The cipher on raw 16-bit code units, the key taken the same way.
  std::u16string plain;
  for (std::size_t at = 1 + keyLength; at + 1 < size; at += 2) {
    plain.push_back(static_cast<char16_t>(data[at] | (data[at + 1] << 8)));
  }
  const std::u16string wideKey(key.begin(), key.end());
  vex::TextCipher::Decode(plain, wideKey);
  if (const auto cipher = vex::TextCipher::Encode(plain, wideKey)) {
    if (vex::TextCipher::Decode(*cipher, wideKey) != plain) {
      vex::fuzz::Fail("an encoded text does not decode back to itself");
    }
  }
  return 0;
}
