#!/usr/bin/env bash
# Builds the bench and runs it under its own Xvfb: start-up and memory of a
# program against a bare SDL 1.2 program, CPU while waiting for a key, and
# the time from a key to the frame that shows it.
#   bench/run.sh [build-dir]      (default: build-bench next to the sources)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build-bench}
command -v Xvfb >/dev/null || { echo "bench: Xvfb is missing" >&2; exit 1; }
cmake -S "$source_dir" -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j8 --target bench_bare bench_waiter bench_measure >/dev/null
exec "$build_dir/bench/bench_measure" "$build_dir/bench/bench_bare" "$build_dir/bench/WAITER.exe"
