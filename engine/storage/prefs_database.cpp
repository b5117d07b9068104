#include "engine/storage/prefs_database.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/file_io.hpp"

namespace vex {
namespace {

constexpr int kBusyTimeoutMilliseconds = 250;
constexpr int kOpenBusyTimeoutMilliseconds = 5000;
// A link planted at the store's name (even one to a file that does not exist yet) is never
// followed: the store would otherwise create or change a file outside the data folder.
constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;
// Not an SQLite code: the file is a database, but not one of ours.
constexpr int kNotOurLayout = -1;

// A URI that opens `file` read-only as a file that never changes (no locks, no WAL index).
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// SQLite opens the store and its two companion files with an open that waits: a named pipe (or
// a device) at one of their names would hold the game for good. Answers the first such name.
std::optional<std::filesystem::path> FirstIrregularFile(const std::filesystem::path& file) {
  for (const std::filesystem::path& name :
       {file, WithSuffix(file, "-wal"), WithSuffix(file, "-shm")}) {
    struct stat status {};
    // A link at the store's own name is left to SQLite, which refuses to follow it.
    if (::lstat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !(S_ISLNK(status.st_mode) && name == file)) {
      return name;
    }
  }
  return std::nullopt;
}

// Whether the store has changes in its write-ahead log that the file itself does not hold yet.
bool HasLoggedChanges(const std::filesystem::path& file) {
  const auto size = FileIo::SizeOf(FileLocation::Of(WithSuffix(file, "-wal")));
  return size && *size > 0;
}

// Steps a statement of fixed text (a pragma or a table definition) until it is done.
int RunFixed(sqlite3* database, std::string_view sql) {
  SqliteStatement statement(database, sql);
  if (!statement.IsValid()) return statement.PrepareResult();
  int result = SQLITE_ROW;
  while (result == SQLITE_ROW) result = statement.Step();
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Like RunFixed, but a lock that SQLite will not wait for (two connections switching a new file
// to WAL at once each hold a read lock the other needs gone) is waited out here, up to the
// open's busy timeout.
int RunFixedWaitingForLocks(sqlite3* database, std::string_view sql) {
  constexpr int kPauseMilliseconds = 5;
  int result = RunFixed(database, sql);
  for (int waited = 0; (result & 0xFF) == SQLITE_BUSY && waited < kOpenBusyTimeoutMilliseconds;
       waited += kPauseMilliseconds) {
    sqlite3_sleep(kPauseMilliseconds);
    result = RunFixed(database, sql);
  }
  return result;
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
  if (const auto irregular = FirstIrregularFile(file)) {
    lastError_ = irregular->filename().string() + " is not a regular file";
    return OpenResult::kUnavailable;
  }
  const OpenResult writable = OpenWritable(file);
  if (writable == OpenResult::kOpened) return LoadRows(visit);
  if (writable == OpenResult::kUnreadable) return writable;

  // The file cannot be written (no permission, a read-only folder or disk, a lock held too
  // long): what it holds is still the player's, so it is read.
  std::string whyNotWritable = lastError_;
  unreadLog_ = false;
  OpenResult readable = OpenReadOnly(file);
  if (readable == OpenResult::kOpened) readable = LoadRows(visit);
  Close();
  if (unreadLog_) {
    whyNotWritable += "; the latest changes, in its write-ahead log, cannot be read here";
  }
  if (readable == OpenResult::kUnavailable || unreadLog_) lastError_ = whyNotWritable;
  return readable == OpenResult::kOpened ? OpenResult::kReadOnly : readable;
}

PrefsDatabase::OpenResult PrefsDatabase::OpenWritable(const std::filesystem::path& file) {
  const int opened = sqlite3_open_v2(
      file.c_str(), &database_, kOpenFlags | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) return Fail(opened);
  sqlite3_extended_result_codes(database_, 1);
  // Another process may be creating or writing the same file right now: opening waits for it
  // far longer than a commit would.
  sqlite3_busy_timeout(database_, kOpenBusyTimeoutMilliseconds);
  if (sqlite3_db_readonly(database_, "main") == 1) {
    lastError_ = "the file is read-only";
    Close();
    return OpenResult::kUnavailable;
  }

  // WAL with synchronous=NORMAL: a commit survives the program being killed at any moment; only
  // a power cut can take back the last commits, never corrupt the file.
  if (const int result = RunFixedWaitingForLocks(database_, "PRAGMA journal_mode=WAL");
      result != SQLITE_OK) {
    return Fail(result);
  }
  if (const int result = RunFixed(database_, "PRAGMA synchronous=NORMAL"); result != SQLITE_OK) {
    return Fail(result);
  }
  if (const OpenResult table = CreateTable(); table != OpenResult::kOpened) return table;
  if (!PrepareStatements()) {
    // The fixed statements only fail to prepare on a table of another shape.
    Close();
    return OpenResult::kUnreadable;
  }
  sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);
  return OpenResult::kOpened;
}

PrefsDatabase::OpenResult PrefsDatabase::OpenReadOnly(const std::filesystem::path& file) {
  int opened =
      sqlite3_open_v2(file.c_str(), &database_, kOpenFlags | SQLITE_OPEN_READONLY, nullptr);
  if (opened == SQLITE_OK) opened = CheckReadableTable();
  if ((opened & 0xFF) == SQLITE_CANTOPEN || (opened & 0xFF) == SQLITE_READONLY) {
    // A WAL file in a folder we cannot write to has no shared-memory index and cannot get one.
    Close();
    opened = HasLoggedChanges(file) ? OpenPrivateCopy(file) : SQLITE_CANTOPEN;
    if (opened != SQLITE_OK) {
      // Read as a file nobody changes, which it is for us. Changes still in the log are not in
      // what this reads, and the error says so.
      if (HasLoggedChanges(file)) unreadLog_ = true;
      Close();
      opened = sqlite3_open_v2(ImmutableUri(file).c_str(), &database_,
                               kOpenFlags | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    if (opened == SQLITE_OK) opened = CheckReadableTable();
  }
  if (opened == kNotOurLayout) {
    Close();
    return OpenResult::kUnreadable;
  }
  if (opened != SQLITE_OK) return Fail(opened);
  return OpenResult::kOpened;
}

int PrefsDatabase::OpenPrivateCopy(const std::filesystem::path& file) {
  // The file and its log are copied to a folder of our own, where SQLite can build the index
  // it needs to read the log; the copy goes once it has been read (at Close).
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "vexroad-store-XXXXXX");
  if (error || ::mkdtemp(pattern.data()) == nullptr) return SQLITE_CANTOPEN;
  privateCopy_ = pattern;
  const std::filesystem::path copy = privateCopy_ / file.filename();
  for (const std::string_view suffix : {"", "-wal"}) {
    const auto bytes = FileIo::ReadAll(FileLocation::Of(WithSuffix(file, suffix)));
    if (!bytes || !FileIo::WriteAll(FileLocation::Of(WithSuffix(copy, suffix)), *bytes)) {
      return SQLITE_CANTOPEN;
    }
  }
  int opened =
      sqlite3_open_v2(copy.c_str(), &database_, kOpenFlags | SQLITE_OPEN_READWRITE, nullptr);
  if (opened == SQLITE_OK) opened = CheckReadableTable();
  return opened;
}

void PrefsDatabase::Close() {
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  put_ = {};
  delete_ = {};
  deleteAll_ = {};
  // Closing the last connection writes the log into the file and removes it, so the store is
  // whole in its one file between sessions.
  if (database_) sqlite3_close_v2(database_);
  database_ = nullptr;
  if (!privateCopy_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(privateCopy_, error);
    privateCopy_.clear();
  }
}

PrefsDatabase::OpenResult PrefsDatabase::Fail(int resultCode) {
  lastError_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(resultCode);
  Close();
  return IsDamage(resultCode) ? OpenResult::kUnreadable : OpenResult::kUnavailable;
}

PrefsDatabase::OpenResult PrefsDatabase::CreateTable() {
  // Inside one write transaction, so that two processes creating the same new store cannot both
  // see no table: the second waits for the first and then finds its table.
  if (const int result = RunFixedWaitingForLocks(database_, "BEGIN IMMEDIATE");
      result != SQLITE_OK) {
    return Fail(result);
  }
  const TableKinds tables = ReadTableKinds();
  if (tables.result != SQLITE_OK) return Fail(tables.result);
  if (!tables.hasPrefs && tables.hasOthers) {
    // Some other program's database: never write into it.
    lastError_ = "the file holds other tables and no prefs table";
    Close();
    return OpenResult::kUnreadable;
  }
  int result = SQLITE_OK;
  if (!tables.hasPrefs) {
    result = RunFixed(database_,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
  }
  if (result == SQLITE_OK) result = RunFixed(database_, "COMMIT");
  return result == SQLITE_OK ? OpenResult::kOpened : Fail(result);
}

PrefsDatabase::TableKinds PrefsDatabase::ReadTableKinds() {
  TableKinds kinds;
  SqliteStatement tables(database_, "SELECT name FROM sqlite_schema WHERE type = 'table'");
  if (!tables.IsValid()) {
    kinds.result = tables.PrepareResult();
    return kinds;
  }
  int result = SQLITE_ROW;
  while ((result = tables.Step()) == SQLITE_ROW) {
    (tables.ColumnText(0) == "prefs" ? kinds.hasPrefs : kinds.hasOthers) = true;
  }
  kinds.result = result == SQLITE_DONE ? SQLITE_OK : result;
  return kinds;
}

int PrefsDatabase::CheckReadableTable() {
  const TableKinds tables = ReadTableKinds();
  if (tables.result != SQLITE_OK) return tables.result;
  if (!tables.hasPrefs && tables.hasOthers) {
    lastError_ = "the file holds other tables and no prefs table";
    return kNotOurLayout;
  }
  // A file without any table yet (one that was never written) reads as an empty store.
  if (!tables.hasPrefs) return SQLITE_OK;
  SqliteStatement rows(database_, "SELECT key, value FROM prefs");
  if (!rows.IsValid()) {
    lastError_ = "the prefs table has another layout: " + std::string(sqlite3_errmsg(database_));
    return kNotOurLayout;
  }
  return SQLITE_OK;
}

bool PrefsDatabase::PrepareStatements() {
  // The message of the first statement that fails is kept: a later one that prepares fine would
  // replace it with "not an error".
  const auto prepare = [this](SqliteStatement& statement, std::string_view sql) {
    statement = SqliteStatement(database_, sql);
    if (!statement.IsValid() && lastError_.empty()) {
      lastError_ = "the prefs table has another layout: " + std::string(sqlite3_errmsg(database_));
    }
    return statement.IsValid();
  };
  lastError_.clear();
  bool prepared = prepare(begin_, "BEGIN IMMEDIATE");
  prepared = prepare(commit_, "COMMIT") && prepared;
  prepared = prepare(rollback_, "ROLLBACK") && prepared;
  prepared = prepare(put_,
                     "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value") &&
             prepared;
  prepared = prepare(delete_, "DELETE FROM prefs WHERE key = ?1") && prepared;
  prepared = prepare(deleteAll_, "DELETE FROM prefs") && prepared;
  return prepared;
}

PrefsDatabase::OpenResult PrefsDatabase::LoadRows(const RowVisitor& visit) {
  SqliteStatement rows(database_, "SELECT key, value FROM prefs");
  // Only a store read from a file that never got its table has none: it holds nothing.
  if (!rows.IsValid() && !ReadTableKinds().hasPrefs) return OpenResult::kOpened;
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
