#!/usr/bin/env bash
# Builds the fuzz targets with clang++ in a build folder of their own and runs
# each one for a bounded time; fails on any finding (a crash, a sanitizer
# report or a broken property) and on any build error.
#
#   scripts/fuzz.sh [TARGET ...]        (default: every target)
#
# FUZZ_BUILD    build folder (default: build-fuzz)
# FUZZ_SECONDS  time per target (default: 20)
# FUZZ_JOBS     targets run at once (default: the number of processors)
#
# The seeds are tests/fuzz/corpus/<name>/; what a run adds goes to
# FUZZ_BUILD/corpus/<name>/ and findings to FUZZ_BUILD/findings/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}
jobs=${FUZZ_JOBS:-$(nproc)}

bash scripts/setup.sh  # clang and its sanitizer runtimes among the rest
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DPAWLODGE_FUZZ=ON -DPAWLODGE_WITH_QT=OFF \
    -DPAWLODGE_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers -j "$(nproc)"

if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for binary in "$build"/bin/fuzz/fuzz_*; do
        targets+=("$(basename "$binary" | sed 's/^fuzz_//')")
    done
fi

run_one() {
    local name=$1 build=$2 seconds=$3 root=$4
    local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/logs/$name.log"
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    local seeds=()
    if [ -d "$root/tests/fuzz/corpus/$name" ]; then
        seeds=("$root/tests/fuzz/corpus/$name")
    fi
    # Leaks are reported by the sanitizer build of the tests; here they would
    # only slow every run down.
    if ASAN_OPTIONS=detect_leaks=0 "$build/bin/fuzz/fuzz_$name" -max_total_time="$seconds" \
        -print_final_stats=1 -artifact_prefix="$findings/" -close_fd_mask=1 \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        local runs
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
        printf '%-32s %12s executions  ok\n' "$name" "${runs:-?}"
    else
        printf '%-32s FINDING (see %s)\n' "$name" "$log"
        grep -E 'ERROR|property failed|runtime error|SUMMARY' "$log" | head -n 5 || true
        return 1
    fi
}
export -f run_one

echo "fuzzing ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time"
status=0
printf '%s\n' "${targets[@]}" |
    xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$build" "$seconds" "$root" || status=1
if [ $status -ne 0 ]; then
    echo "fuzzing found a fault"
    exit 1
fi
echo "fuzzing: no findings"
