#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/storage/sqlite_statement.hpp"
#include "engine/storage/stored_value.hpp"

struct sqlite3;

namespace vex {

// The SQLite file behind the key-value store: one table `prefs (key, value)` whose value keeps
// SQLite's own storage class (INTEGER, REAL or TEXT), so the type of every value is stored with
// it. Writes are grouped into batches, each one transaction.
class PrefsDatabase {
 public:
  enum class OpenResult {
    kOpened,
    kUnreadable,   // not a database, damaged, or not our table layout: the file is of no use
    kUnavailable,  // the file may be fine but cannot be used now (locked, no permission, I/O)
    kReadOnly,     // the rows were read, but the file cannot be written: nothing stays open
  };

  using RowVisitor = std::function<void(std::string_view key, StoredValue value)>;

  PrefsDatabase() = default;
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;
  ~PrefsDatabase();

  // Opens or creates the file and hands every stored row to `visit`. Rows whose value the store
  // cannot hold are skipped with one log line for the lot. A file that can be read but not
  // written hands over its rows and answers kReadOnly. On anything but kOpened nothing stays
  // open and `LastError` tells why.
  OpenResult Open(const std::filesystem::path& file, const RowVisitor& visit);
  void Close();
  bool IsOpen() const { return database_ != nullptr; }
  std::string_view LastError() const { return lastError_; }

  // A batch: Begin, any number of Put / Delete / DeleteAll, then Commit, or Rollback after a
  // failed step. Texts handed to Put must stay alive until Commit or Rollback returns.
  bool Begin();
  bool Put(std::string_view key, const StoredValue& value);
  bool Delete(std::string_view key);
  bool DeleteAll();
  bool Commit();
  void Rollback();

 private:
  struct TableKinds {
    bool hasPrefs = false;
    bool hasOthers = false;
    int result = 0;  // SQLITE_OK, or the error that stopped the listing
  };

  OpenResult Fail(int resultCode);
  OpenResult OpenWritable(const std::filesystem::path& file);
  OpenResult OpenReadOnly(const std::filesystem::path& file);
  // Opens a copy of the file and its write-ahead log in a temporary folder; an SQLite code.
  int OpenPrivateCopy(const std::filesystem::path& file);
  OpenResult CreateTable();
  TableKinds ReadTableKinds();
  // SQLITE_OK when the file reads as a store (or holds no table at all), else an SQLite code.
  int CheckReadableTable();
  bool PrepareStatements();
  OpenResult LoadRows(const RowVisitor& visit);
  bool RunToDone(SqliteStatement& statement);

  sqlite3* database_ = nullptr;
  std::string lastError_;
  std::filesystem::path privateCopy_;  // the temporary folder of OpenPrivateCopy, while open
  bool unreadLog_ = false;             // the read-only open could not read the log
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement put_;
  SqliteStatement delete_;
  SqliteStatement deleteAll_;
};

}  // namespace vex
