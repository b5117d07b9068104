/*
 * A number travels from its typed setter through TextOf and WriteEncoded into the key-value store,
 * and then into the cache of its type. Reads look in that cache first and decode and parse the
 * stored text on a miss. Texts take the same encoded path without a cache, and flags go through
 * the integer functions. Both directions use the same cipher key, so changing that key leaves
 * earlier entries undecodable.
 */
#include "game/data/storage/value_store.hpp"

#include <cmath>
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/storage/value_codec.hpp"

namespace vex {

namespace {

template <class T>
using Cache = std::unordered_map<std::string, T>;

struct Caches {
  Cache<int> ints;
  Cache<float> floats;
  Cache<std::int64_t> longs;
};

Caches& TheCaches() {
  static Caches caches;
  // A static initialised by a lambda, so the reset is registered once however often the caches are
  // asked for.
  static const bool resetRegistered = [] {
    StaticState::RegisterReset([] { TheCaches() = Caches(); });
    return true;
  }();
  (void)resetRegistered;
  return caches;
}

const std::string& CipherKey() {
  return Texts::Get(DataTexts::kCipherKey);
}

// The unused pointer picks the overload by type, as overloads cannot differ in return type alone;
// GetNumber passes a null one.
std::optional<int> Parse(std::string_view text, int*) {
  return ParseInt(text);
}
std::optional<float> Parse(std::string_view text, float*) {
  return ParseFloat(text);
}
std::optional<std::int64_t> Parse(std::string_view text, std::int64_t*) {
  return ParseInt64(text);
}

std::string TextOf(int value) {
  return FormatInt(value);
}
std::string TextOf(float value) {
  return FormatFloat(value);
}
std::string TextOf(std::int64_t value) {
  return FormatInt(value);
}

// A cached number wins over the store, so a change made to the store directly goes unseen until
// the caches are reset. A missing key leaves the cache alone, which lets each caller bring its own
// fallback.
template <class T>
T GetNumber(Cache<T>& cache, const std::string& key, T fallback) {
  if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
  KeyValueStore& store = KeyValueStore::Instance();
  if (!store.HasKey(key)) return fallback;
  const std::string fallbackText = TextOf(fallback);
  const std::string decoded =
      ValueCodec::DecodeOr(store.ViewString(key, fallbackText), CipherKey(), fallbackText);
  const std::optional<T> value = Parse(decoded, static_cast<T*>(nullptr));
  if (!value) return fallback;  // not cached: the next read tries the store again
  cache[key] = *value;
  return *value;
}

bool WriteEncoded(const std::string& key, const std::string& text) {
  std::optional<std::string> encoded = ValueCodec::Encode(text, CipherKey());
  if (!encoded) {
    // The store is not touched on this path, so a previous value under the key stays.
    Log::Warning("{}{}", Texts::Get(DataTexts::kValueUnencodable), key);
    return false;
  }
  KeyValueStore::Instance().SetString(key, *encoded);
  return true;
}

template <class T>
bool SetNumber(Cache<T>& cache, const std::string& key, T value) {
  // The store comes first: a refused value must not enter the cache, or reads would answer a
  // number that is gone after the next start.
  if (!WriteEncoded(key, TextOf(value))) return false;
  cache[key] = value;
  return true;
}

}  // namespace

int ValueStore::GetInt(const std::string& key, int fallback) {
  return GetNumber(TheCaches().ints, key, fallback);
}
bool ValueStore::SetInt(const std::string& key, int value) {
  return SetNumber(TheCaches().ints, key, value);
}
float ValueStore::GetFloat(const std::string& key, float fallback) {
  return GetNumber(TheCaches().floats, key, fallback);
}
bool ValueStore::SetFloat(const std::string& key, float value) {
  // NaN and infinity would read back as the default after the next start while the cache kept
  // them until then: they are not stored at all.
  if (!std::isfinite(value)) {
    Log::Warning("{}{}", Texts::Get(DataTexts::kValueNotFinite), key);
    return false;
  }
  return SetNumber(TheCaches().floats, key, value);
}
std::int64_t ValueStore::GetLong(const std::string& key, std::int64_t fallback) {
  return GetNumber(TheCaches().longs, key, fallback);
}
bool ValueStore::SetLong(const std::string& key, std::int64_t value) {
  return SetNumber(TheCaches().longs, key, value);
}

std::string ValueStore::GetText(const std::string& key, const std::string& fallback) {
  KeyValueStore& store = KeyValueStore::Instance();
  if (!store.HasKey(key)) return fallback;
  return ValueCodec::DecodeOr(store.ViewString(key, fallback), CipherKey(), fallback);
}

bool ValueStore::SetText(const std::string& key, const std::string& value) {
  return WriteEncoded(key, value);
}

// Does a trial encoding with the key SetText uses and discards the result, so nothing is written.
bool ValueStore::CanStoreText(const std::string& value) {
  return ValueCodec::Encode(value, CipherKey()).has_value();
}

bool ValueStore::GetFlag(const std::string& key, bool fallback) {
  // A stored 2 reads as false even when the fallback is true; the fallback counts when GetInt
  // finds no usable value.
  return GetInt(key, fallback ? 1 : 0) == 1;
}
bool ValueStore::SetFlag(const std::string& key, bool value) {
  return SetInt(key, value ? 1 : 0);
}

}  // namespace vex
