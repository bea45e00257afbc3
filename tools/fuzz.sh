#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz (only they and the libraries they need) and runs each
# for SECONDS (20 by default) from its seed corpus in fuzz/corpus, JOBS at a time (the cores by default).
# Any sanitizer report or crash stops that target and fails the run; the input is kept in build-fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
jobs=${JOBS:-$(nproc)}
# -O1 without debug information: the fuzz build's cost is its compile time, and the reports still
# name the function and the line.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" \
  -DLONGSHOT_FUZZ=ON -DLONGSHOT_FRONTEND=OFF -DLONGSHOT_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_targets
mkdir -p build-fuzz/crashes build-fuzz/logs
run_one() {
  local name=$1 seconds=$2
  local work=build-fuzz/corpus-run/$name
  rm -rf "$work" && mkdir -p "$work" && cp -r "fuzz/corpus/$name/." "$work/"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="build-fuzz/crashes/$name-" "$work" >"build-fuzz/logs/$name.log" 2>&1; then
    echo "fuzz $name: ok ($(grep -c . "build-fuzz/logs/$name.log") log lines)"
  else
    echo "fuzz $name: FAILED"
    tail -40 "build-fuzz/logs/$name.log"
    return 1
  fi
}
export -f run_one
targets=$(for f in fuzz/*.cpp; do basename "$f" .cpp; done)
for t in $targets; do
  [ -d "fuzz/corpus/$t" ] || { echo "fuzz $t: no seed corpus in fuzz/corpus/$t"; exit 1; }
done
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"
