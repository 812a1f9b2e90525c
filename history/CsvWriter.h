// CsvWriter.h: TCsvWriter, rows of comma-separated values as RFC 4180 has them.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

class TCsvWriter {
 public:
  explicit TCsvWriter(std::ostream& out) : out_(out) {}

  // One record: the fields separated by commas, ended by CR LF.
  void Row(std::initializer_list<std::string_view> fields);

 private:
  std::ostream& out_;
};

// A field as it stands, or in double quotes (with its quotes doubled) when it holds a comma, a
// double quote, a carriage return or a line feed.
std::string CsvField(std::string_view field);
