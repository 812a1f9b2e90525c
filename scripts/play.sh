#!/usr/bin/env bash
# play.sh: installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRAWPOKER_TESTS=OFF -DDRAWPOKER_BENCH=OFF >/dev/null
cmake --build build/release --target drawpoker
exec ./build/release/app/drawpoker
