#!/usr/bin/env bash
# Builds the game and starts it; any arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target longshot
exec ./build/longshot "$@"
