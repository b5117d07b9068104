/*
 * Wraps one sqlite3_stmt handle: the constructor prepares it, callers bind, step, read columns and
 * reset, and the destructor finalizes it. A null handle stands for a failed prepare and a
 * moved-from object alike; finalizing null does nothing, so no path checks for it first.
 */
#include "engine/storage/sqlite_statement.hpp"

#include <sqlite3.h>

#include <utility>

namespace vex {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
  prepareResult_ =
      sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  // SQL holding only blanks or a comment gives SQLITE_OK with a null handle: IsValid is then false
  // although PrepareResult shows no error.
  if (prepareResult_ != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), prepareResult_(other.prepareResult_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this test a self-move would finalize the handle and then keep the dangling pointer.
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    prepareResult_ = other.prepareResult_;
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::BindText(int index, std::string_view text) {
  sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

int SqliteStatement::Step() {
  return sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
  // Reset comes first: it ends the run that may still read the bound texts.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, since fetching may convert the value and change its byte
  // count. The view lasts until the next step, reset or conversion of this column.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

}  // namespace vex
