// CsvWriter.cpp: quoting fields and ending records.
#include "history/CsvWriter.h"

std::string CsvField(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void TCsvWriter::Row(std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) out_ << ',';
    out_ << CsvField(field);
    first = false;
  }
  out_ << "\r\n";
}
