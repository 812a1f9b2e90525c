// fuzz_history.cpp: arbitrary bytes as a hand history file, read as --stats and --export read it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "history/HistoryError.h"
#include "history/HistoryExport.h"
#include "history/HistoryStatistics.h"
#include "history/HistoryStore.h"

namespace {

// One file per process, in memory where the machine has it.
const std::string& FuzzFile() {
  static const std::string path = [] {
    const std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/fuzz_history-" + std::to_string(getpid()) + ".sqlite3";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = FuzzFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    THistoryStore store(path, THistoryStore::TAccess::Read);
    TStatisticsBuilder all;
    TStatisticsBuilder last(store.LastRun());
    GatherStatistics(store, {&all, &last});
    std::ostringstream csv;
    ExportCsv(store, csv);
  } catch (const EHistoryError&) {
    // A file that is not a history we can read is refused with a message: what should happen.
  }
  std::remove(path.c_str());
  for (const char* suffix : {"-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());
  return 0;
}
