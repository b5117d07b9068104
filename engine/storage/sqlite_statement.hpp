#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vex {

// One prepared SQLite statement, finalized with its owner. Values only ever reach SQL through
// the Bind calls, so no stored text can change what a statement does.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* database, std::string_view sql);
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  // False when preparing failed (the SQLite result code is kept in `PrepareResult`).
  bool IsValid() const { return statement_ != nullptr; }
  int PrepareResult() const { return prepareResult_; }

  // Parameters are numbered from 1, as in SQLite. Texts are bound with their length, so they
  // may hold any byte. SQLite reads a bound text in place (megabyte values are not copied): it
  // must stay alive until the statement is stepped and reset.
  void BindText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  void BindDouble(int index, double value);

  // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Makes the statement ready to run again and drops its bindings.
  void Reset();

  int ColumnType(int column) const;
  std::string_view ColumnText(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareResult_ = 0;
};

}  // namespace vex
