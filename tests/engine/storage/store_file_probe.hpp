#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vex::testing {

// Looks into a store file through a connection of its own, so a test sees what was committed
// to disk rather than what the store keeps in memory.
class StoreFileProbe {
 public:
  explicit StoreFileProbe(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~StoreFileProbe() { sqlite3_close_v2(database_); }
  StoreFileProbe(const StoreFileProbe&) = delete;
  StoreFileProbe& operator=(const StoreFileProbe&) = delete;

  // The stored value of `key` as text, or nothing when the file has no such row.
  std::optional<std::string> ValueText(std::string_view key) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      value = text ? std::string(text, sqlite3_column_bytes(statement, 0)) : std::string();
    }
    sqlite3_finalize(statement);
    return value;
  }

 private:
  sqlite3* database_ = nullptr;
};

}  // namespace vex::testing
