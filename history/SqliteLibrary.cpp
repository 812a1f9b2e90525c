// SqliteLibrary.cpp: TSqliteLibrary: SQLite loaded by name.
#include "history/SqliteLibrary.h"

#include "history/HistoryError.h"

const TSqliteLibrary& TSqliteLibrary::Get() {
  static const TSqliteLibrary loaded = Load(kSoname);
  return loaded;
}

TSqliteLibrary TSqliteLibrary::Load(const char* soname) {
  TSqliteLibrary found;
  TSharedLibrary library(soname, "SQLite's library");
#define DRAWPOKER_FIND_CALL(name) library.Find(#name, found.name);
  DRAWPOKER_SQLITE_CALLS(DRAWPOKER_FIND_CALL)
#undef DRAWPOKER_FIND_CALL
  if (library.Problem().empty()) return found;
  TSqliteLibrary unusable;  // nothing of a library with a problem is kept
  unusable.Problem = library.Problem();
  return unusable;
}

const TSqliteLibrary& Sqlite() {
  const TSqliteLibrary& library = TSqliteLibrary::Get();
  if (!library.Loaded()) throw EHistoryError(THistoryFault::Other, library.Problem);
  return library;
}
