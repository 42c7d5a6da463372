#!/usr/bin/env bash
# The benchmarks of `make bench`: every operation over the whole register timed
# on the full made-up data set next to its baseline (the raw reads of the same
# files, and for the operations that write the same number of atomic writes),
# the index sort against the bubble sort, then the real program's start-up.
#
#   scripts/bench.sh [BUILD_FOLDER] [pawlodge-bench options...]
#
# Times are taken in a Release build of their own, BUILD_FOLDER-release
# (default build-release), configured here when missing. Prints one table
# (operation, time, baseline, ratio, target) and the GUI's start-up lines.
# Exit status 1 when a target is missed.
set -euo pipefail

cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
release="${BENCH_BUILD:-${build}-release}"
jobs="${JOBS:-$(nproc)}"

flags=()
# GCC 12 at -O3 reports overlapping copies and unset values inside the
# standard library's string code that cannot happen (its known false alarms).
if "${CXX:-c++}" --version 2>/dev/null | grep -q "Free Software Foundation"; then
  flags=(-DCMAKE_CXX_FLAGS="-Wno-restrict -Wno-maybe-uninitialized")
fi
if [ ! -f "$release/CMakeCache.txt" ]; then
  cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release "${flags[@]}" >&2
fi
cmake --build "$release" -j "$jobs" --target pawlodge-bench pawlodge pawlodge-make-data-set \
  pawlodge-run-measured >&2

status=0
"$release/bin/pawlodge-bench" "$@" || status=1
bash scripts/gui-startup.sh "$release" || status=1
exit "$status"
