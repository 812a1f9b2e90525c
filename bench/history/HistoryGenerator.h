// HistoryGenerator.h: a hand history of any size, played by the engine, for benchmarks and pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/HandRecord.h"

// One run of `hands` hands played by the engine (the computer by its strategy, the user by a
// simple plan of its own); the same seed plays the same hands. They carry no end time.
std::vector<THandRecord> PlayHands(int hands, std::uint32_t seed);

// Plays `hands` hands in runs of `handsPerRun` and writes them to the history at `path`, a hand
// every half minute up to now; the same seed plays the same hands.
void GenerateHistory(const std::string& path, int hands, int handsPerRun, std::uint32_t seed);
