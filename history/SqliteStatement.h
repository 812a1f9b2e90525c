// SqliteStatement.h: TSqliteStatement, one prepared statement: values bound by position, rows read by column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;
class TSqliteDatabase;

class TSqliteStatement {
 public:
  TSqliteStatement(TSqliteDatabase& db, const char* sql);
  ~TSqliteStatement();
  TSqliteStatement(const TSqliteStatement&) = delete;
  TSqliteStatement& operator=(const TSqliteStatement&) = delete;

  // Parameters count from 1, as in SQL.
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view text);
  void Bind(int index, const std::optional<std::int64_t>& value);
  void Bind(int index, const std::optional<std::string>& text);
  void BindNull(int index);

  // Runs the statement to its next row: true with a row to read, false when it is done.
  bool Step();
  // Runs a statement that returns no rows, then readies it for the next use.
  void Run();
  // Readies the statement for the next use and forgets the bound values.
  void Reset();

  // Columns count from 0. A column that is not of the asked type raises a Damaged error; text
  // longer than `limit` bytes does too, so a tampered file cannot make us hold huge strings.
  std::int64_t Integer(int column) const;
  // The column as a number whatever it holds (text reads as its leading number, NULL as 0),
  // for columns whose type the tables enforce; the caller still checks its range.
  std::int64_t IntegerValue(int column) const;
  std::optional<std::int64_t> OptionalInteger(int column) const;
  std::string Text(int column, std::size_t limit) const;
  // The same without a copy: valid until the statement steps or resets.
  std::string_view TextView(int column, std::size_t limit) const;
  std::optional<std::string> OptionalText(int column, std::size_t limit) const;
  bool IsNull(int column) const;

 private:
  void Check(int code, const char* doing) const;
  [[noreturn]] void Damaged(int column, const char* what) const;

  TSqliteDatabase& db_;
  sqlite3_stmt* statement_ = nullptr;
};
