#!/usr/bin/env bash
# Builds everything from scratch-safe folders and runs the whole test suite: the regular build, the
# installed game and its Debian package, then the sanitizer build (AddressSanitizer +
# UndefinedBehaviorSanitizer) of the headless game and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)

echo "== format check"
bash tools/check-format.sh

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLONGSHOT_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 300
echo "== unit tests in one process, shuffled, twice"
# ctest runs each case in a process of its own; this catches state one case leaves for another.
./build/tests/longshot_tests --gtest_shuffle --gtest_repeat=2 --gtest_filter=-WindowedGame.* --gtest_brief=1
echo "== install test"
bash tools/install-test.sh

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLONGSHOT_SANITIZE=ON -DLONGSHOT_FRONTEND=OFF \
  -DLONGSHOT_BENCH=OFF -DLONGSHOT_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
echo "== sanitizer tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure --timeout 600

echo "== fuzz targets, 20 s each from the seed corpus"
bash tools/fuzz.sh 20
