#include "engine/storage/prefs_database.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.hpp"

namespace vex {
namespace {

constexpr int kBusyTimeoutMilliseconds = 250;

// Steps a statement of fixed text (a pragma or a table definition) until it is done.
int RunFixed(sqlite3* database, std::string_view sql) {
  SqliteStatement statement(database, sql);
  if (!statement.IsValid()) return statement.PrepareResult();
  int result = SQLITE_ROW;
  while (result == SQLITE_ROW) result = statement.Step();
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool IsDamage(int resultCode) {
  const int primary = resultCode & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Turns one stored row into a value the store can hold, or nothing.
std::optional<StoredValue> ReadValue(const SqliteStatement& rows) {
  switch (rows.ColumnType(1)) {
    case SQLITE_INTEGER: {
      const std::int64_t value = rows.ColumnInt(1);
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      return StoredValue(static_cast<std::int32_t>(value));
    }
    case SQLITE_FLOAT: {
      const double value = rows.ColumnDouble(1);
      if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
      }
      return StoredValue(static_cast<float>(value));
    }
    case SQLITE_TEXT:
      return StoredValue(std::string(rows.ColumnText(1)));
    case SQLITE_NULL:
      // SQLite stores a NaN REAL as NULL, and NaN is the only way this store writes a NULL.
      return StoredValue(std::numeric_limits<float>::quiet_NaN());
    default:
      return std::nullopt;
  }
}

}  // namespace

PrefsDatabase::~PrefsDatabase() {
  Close();
}

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file,
                                              const RowVisitor& visit) {
  Close();
  lastError_.clear();
  const int opened = sqlite3_open_v2(file.c_str(), &database_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) return Fail(opened);
  sqlite3_extended_result_codes(database_, 1);
  sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);

  // WAL with synchronous=NORMAL: a commit survives the program being killed at any moment; only
  // a power cut can take back the last commits, never corrupt the file.
  if (const int result = RunFixed(database_, "PRAGMA journal_mode=WAL"); result != SQLITE_OK) {
    return Fail(result);
  }
  if (const int result = RunFixed(database_, "PRAGMA synchronous=NORMAL"); result != SQLITE_OK) {
    return Fail(result);
  }
  if (const OpenResult layout = CheckTableLayout(); layout != OpenResult::kOpened) return layout;
  return LoadRows(visit);
}

void PrefsDatabase::Close() {
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  put_ = {};
  delete_ = {};
  deleteAll_ = {};
  if (database_) sqlite3_close_v2(database_);
  database_ = nullptr;
}

PrefsDatabase::OpenResult PrefsDatabase::Fail(int resultCode) {
  lastError_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(resultCode);
  Close();
  return IsDamage(resultCode) ? OpenResult::kUnreadable : OpenResult::kUnavailable;
}

PrefsDatabase::OpenResult PrefsDatabase::CheckTableLayout() {
  SqliteStatement tables(database_, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  if (!tables.IsValid()) return Fail(tables.PrepareResult());
  bool hasPrefs = false;
  bool hasOthers = false;
  int result = SQLITE_ROW;
  while ((result = tables.Step()) == SQLITE_ROW) {
    (tables.ColumnText(0) == "prefs" ? hasPrefs : hasOthers) = true;
  }
  if (result != SQLITE_DONE) return Fail(result);

  if (!hasPrefs && hasOthers) {
    // Some other program's database: never write into it.
    lastError_ = "the file holds other tables and no prefs table";
    Close();
    return OpenResult::kUnreadable;
  }
  if (!hasPrefs) {
    const int created =
        RunFixed(database_, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)");
    if (created != SQLITE_OK) return Fail(created);
  }
  if (!PrepareStatements()) {
    // The fixed statements only fail to prepare on a table of another shape.
    lastError_ = "the prefs table has another layout: " + std::string(sqlite3_errmsg(database_));
    Close();
    return OpenResult::kUnreadable;
  }
  return OpenResult::kOpened;
}

bool PrefsDatabase::PrepareStatements() {
  begin_ = SqliteStatement(database_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(database_, "COMMIT");
  rollback_ = SqliteStatement(database_, "ROLLBACK");
  put_ = SqliteStatement(database_,
                         "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  delete_ = SqliteStatement(database_, "DELETE FROM prefs WHERE key = ?1");
  deleteAll_ = SqliteStatement(database_, "DELETE FROM prefs");
  return begin_.IsValid() && commit_.IsValid() && rollback_.IsValid() && put_.IsValid() &&
         delete_.IsValid() && deleteAll_.IsValid();
}

PrefsDatabase::OpenResult PrefsDatabase::LoadRows(const RowVisitor& visit) {
  SqliteStatement rows(database_, "SELECT key, value FROM prefs");
  if (!rows.IsValid()) return Fail(rows.PrepareResult());
  int skipped = 0;
  int result = SQLITE_ROW;
  while ((result = rows.Step()) == SQLITE_ROW) {
    std::optional<StoredValue> value = ReadValue(rows);
    if (rows.ColumnType(0) != SQLITE_TEXT || !value) {
      ++skipped;
      continue;
    }
    visit(rows.ColumnText(0), std::move(*value));
  }
  if (result != SQLITE_DONE) return Fail(result);
  if (skipped > 0) {
    Log::Warning(
        "Key-value store: skipped {} stored entries whose value is not an int32, float "
        "or text",
        skipped);
  }
  return OpenResult::kOpened;
}

bool PrefsDatabase::RunToDone(SqliteStatement& statement) {
  const int result = statement.Step();
  if (result != SQLITE_DONE) lastError_ = sqlite3_errmsg(database_);
  statement.Reset();
  return result == SQLITE_DONE;
}

bool PrefsDatabase::Begin() {
  return database_ && RunToDone(begin_);
}

bool PrefsDatabase::Put(std::string_view key, const StoredValue& value) {
  put_.BindText(1, key);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) {
    put_.BindInt(2, *integer);
  } else if (const auto* real = std::get_if<float>(&value)) {
    put_.BindDouble(2, *real);
  } else {
    put_.BindText(2, std::get<std::string>(value));
  }
  return RunToDone(put_);
}

bool PrefsDatabase::Delete(std::string_view key) {
  delete_.BindText(1, key);
  return RunToDone(delete_);
}

bool PrefsDatabase::DeleteAll() {
  return RunToDone(deleteAll_);
}

bool PrefsDatabase::Commit() {
  return RunToDone(commit_);
}

void PrefsDatabase::Rollback() {
  // Keeps the error of the step that failed; a rollback that fails too changes nothing for us.
  rollback_.Step();
  rollback_.Reset();
}

}  // namespace vex
