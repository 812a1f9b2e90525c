// SqliteLibrary.cpp: SQLite's calls for the history, or why it has none.
#include "history/SqliteLibrary.h"

#include "history/HistoryError.h"

const TSqliteLibrary& Sqlite() {
  const auto& library = LoadedCalls<TSqliteLibrary>();
  if (!library.Problem.empty()) throw EHistoryError(THistoryFault::Other, library.Problem);
  return library;
}
