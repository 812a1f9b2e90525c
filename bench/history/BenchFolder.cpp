// BenchFolder.cpp: the benchmarks' folder and the long history generated into it once.
#include "bench/history/BenchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "bench/history/HistoryGenerator.h"

TBenchFolder::TBenchFolder() {
  const char* base = std::getenv("DRAWPOKER_BENCH_DIR");
  path_ = std::string(base ? base : ".") + "/history-bench-" + std::to_string(getpid());
  std::filesystem::create_directories(path_);
}

TBenchFolder::~TBenchFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

TBenchFolder& BenchFolder() {
  static TBenchFolder folder;
  return folder;
}

const std::string& History100k() {
  static const std::string path = [] {
    std::string file = BenchFolder().File("100k.sqlite3");
    GenerateHistory(file, 100000, 500, 1);
    return file;
  }();
  return path;
}
