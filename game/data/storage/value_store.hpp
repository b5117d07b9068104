#pragma once

#include <cstdint>
#include <string>

namespace vex {

// The typed layer over the key-value store for every value of the player data. Values are
// stored as encoded text (see `ValueCodec`), so the store shows no readable numbers or names.
// Numbers read or written once are answered from a per-type cache afterwards, because several
// are read every frame; texts are decoded on every read.
// Reads never fail: a missing or unreadable value answers the caller's default. Writes go
// through at once and answer whether they were stored; a float that is not finite is refused,
// as it could not be read back. The caches are process state: a reset of
// the static state (a new start) forgets them.
class ValueStore {
 public:
  static int GetInt(const std::string& key, int fallback);
  static bool SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float fallback);
  static bool SetFloat(const std::string& key, float value);
  static std::int64_t GetLong(const std::string& key, std::int64_t fallback);
  static bool SetLong(const std::string& key, std::int64_t value);
  static std::string GetText(const std::string& key, const std::string& fallback);
  static bool SetText(const std::string& key, const std::string& value);
  // Whether SetText could store the text (every character within the cipher's reach).
  static bool CanStoreText(const std::string& value);

  // A flag is the integer 1 or 0 and reads as true only for exactly 1.
  static bool GetFlag(const std::string& key, bool fallback);
  static bool SetFlag(const std::string& key, bool value);
};

}  // namespace vex
