#!/usr/bin/env bash
# test.sh: installs what is missing, checks the sources' format, then builds
# and runs every test: the unit and end-to-end tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-20}

echo "== Source checks"
./scripts/check-format.sh

echo "== Build and test (RelWithDebInfo)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs" -LE e2e
# The end-to-end tests drive the real program against the clock (the first deal
# within 3 s of the start), so they run one at a time on an otherwise quiet machine.
ctest --test-dir build/test --output-on-failure -j 1 -L e2e

echo "== Build the game as the play command does (Release)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCH=OFF >/dev/null
cmake --build build/release -j "$jobs" --target drawpoker

echo "== Build and test under ASan and UBSan"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAWPOKER_SANITIZE=ON -DDRAWPOKER_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE "e2e|slow"

echo "== Fuzzers (${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDRAWPOKER_FUZZ=ON -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
for fuzzer in build/fuzz/fuzz/*/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  seeds=fuzz/${name#fuzz_}/seeds
  work=build/fuzz/corpus-$name
  mkdir -p "$work"
  echo "-- $name"
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="build/fuzz/$name-" "$work" "$seeds" 2>&1 | tail -n 3
done

echo "== All tests passed"
