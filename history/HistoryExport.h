// HistoryExport.h: the hand history as CSV, one line per hand, for a spreadsheet or anyone checking the results.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "history/HistoryStore.h"

// A header line, then one line per hand in the order the hands ended. Both final hands are card
// codes from the highest card down ("KH QS 7C 4D 2H"), so each result can be checked from them.
// Returns the number of hands written.
std::int64_t ExportCsv(THistoryStore& store, std::ostream& out);

// Writes the export to `csvPath` whole or not at all: a half-written file never replaces one
// that was there. Raises EFCreateError when it cannot be written.
std::int64_t ExportCsvFile(THistoryStore& store, const std::string& csvPath);

// "1: computer bet 20; 1: user call 20; 2: computer pass; 2: user pass" (the round first).
std::string ActionsText(const std::vector<THistoryAction>& actions);
