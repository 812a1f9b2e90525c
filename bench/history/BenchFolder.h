// BenchFolder.h: TBenchFolder, the history benchmarks' files on the disk, and the long history they share.
#pragma once

#include <string>

// A folder of our own on the disk the game's data folder lives on (not a memory file system),
// beside the benchmark program unless DRAWPOKER_BENCH_DIR says otherwise; removed at the end.
class TBenchFolder {
 public:
  TBenchFolder();
  ~TBenchFolder();
  TBenchFolder(const TBenchFolder&) = delete;
  TBenchFolder& operator=(const TBenchFolder&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

TBenchFolder& BenchFolder();

// A history of 100,000 hands in 200 runs played by the engine, written once into the folder.
const std::string& History100k();
