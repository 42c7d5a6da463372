#!/usr/bin/env bash
# Times the real program from its start to the first paint of its main
# window, on the full made-up data set, and its peak memory; median of
# several runs. Targets: 400 ms and 120 MB.
#
#   scripts/gui-startup.sh [BUILD_FOLDER] [RUNS]
#
# BUILD_FOLDER (default "build") must hold bin/pawlodge, bin/pawlodge-make-data-set
# and bin/pawlodge-run-measured. The program runs on Qt's offscreen platform and
# ends right after its first paint (PAWLODGE_QUIT_AFTER_FIRST_PAINT=1); its data
# folder and settings file (PAWLODGE_INI) are made here so that no start-up
# question appears. The time measured runs from just before the program is
# started to its end, so it also holds the exit steps (index saved, account
# files put in order): it is an upper bound of the time to the first paint.
# Exit status 1 when a target is missed or the program did not end by itself.
set -euo pipefail

build="${1:-build}"
runs="${2:-7}"
limit_ms=400
limit_mb=120

for tool in pawlodge pawlodge-make-data-set pawlodge-run-measured; do
  if [ ! -x "$build/bin/$tool" ]; then
    echo "gui-startup: $build/bin/$tool is missing (build it first)" >&2
    exit 2
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/pawlodge-gui-startup-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# "FOLDER: 599 clients, ... cats (... names), 2525 files, ... bytes"
made="$("$build/bin/pawlodge-make-data-set" "$work/data" --today now)"
data_set="$(sed -n 's/.*: \([0-9]*\) clients,.* \([0-9]*\) files,.*/\1 clients, \2 files/p' <<<"$made")"
# A backup made just now (no backup alert); everything else as a settled desk has it.
cat >"$work/MEWSTER.INI" <<EOF
[PawLodge]
CurrentDir=$work/data/
RemStatus=1
LastBkDate=$(date +%s)
ClkTyp=1
musnotes=1
EOF
mkdir -m 700 "$work/runtime"

run_once() {
  env QT_QPA_PLATFORM=offscreen PAWLODGE_QUIT_AFTER_FIRST_PAINT=1 \
    PAWLODGE_INI="$work/MEWSTER.INI" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 30 "$build/bin/pawlodge-run-measured" "$build/bin/pawlodge" 2>"$work/stderr"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run_once >/dev/null || true  # the first run warms the caches
walls=()
peaks=()
for ((i = 0; i < runs; i++)); do
  if ! line="$(run_once)"; then
    echo "gui-startup: the program did not end by itself after its first paint:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  walls+=("$(sed -n 's/.*wall_ms=\([0-9.]*\).*/\1/p' <<<"$line")")
  peaks+=("$(sed -n 's/.*peak_kb=\([0-9]*\).*/\1/p' <<<"$line")")
done

wall="$(printf '%s\n' "${walls[@]}" | median)"
peak_kb="$(printf '%s\n' "${peaks[@]}" | median)"
peak_mb="$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')"
slowest="$(printf '%s\n' "${walls[@]}" | sort -n | tail -1)"

status=0
verdict() { # value limit
  if awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'; then echo ok; else echo MISSED; fi
}
wall_verdict="$(verdict "$wall" "$limit_ms")"
peak_verdict="$(verdict "$peak_mb" "$limit_mb")"
[ "$wall_verdict" = ok ] && [ "$peak_verdict" = ok ] || status=1

printf '\n%-48s %10s %10s %7s %8s  %-6s %s\n' "GUI (real program, offscreen)" "median" "" "" "target" "" "runs"
printf '%s\n' "$(printf '%.0s-' {1..130})"
printf '%-48s %10s %10s %7s %8s  %-6s %s\n' "start to first paint (and exit)" "${wall} ms" "" "" "<= ${limit_ms} ms" \
  "$wall_verdict" "$runs runs, slowest ${slowest} ms"
printf '%-48s %10s %10s %7s %8s  %-6s %s\n' "peak memory (resident)" "${peak_mb} MB" "" "" "<= ${limit_mb} MB" \
  "$peak_verdict" "$data_set"
exit "$status"
