#!/usr/bin/env bash
# The demonstration data set, written by pawlodge-demo-data and opened by the
# program (through pawlodge-robot):
#   demo/demo_test.sh DEMO_TOOL ROBOT SCRIPT
# * Written twice for the same day, it is the same byte for byte.
# * A folder that already holds files is refused and left as it was.
# * SCRIPT runs on it: the robot's settings file is the demo's own.
set -u

if [ $# -ne 3 ]; then
    echo "usage: $0 DEMO_TOOL ROBOT SCRIPT" >&2
    exit 2
fi
tool=$(realpath -- "$1") || exit 2
robot=$(realpath -- "$2") || exit 2
script=$(realpath -- "$3") || exit 2

work=$(mktemp -d "${TMPDIR:-/tmp}/pawlodge-demo.XXXXXX") || exit 2
trap 'rm -rf -- "$work"' EXIT
export TZ=Europe/London
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for run in first second; do
    if ! "$tool" "$work/$run" --today 2026-12-18 >"$work/$run.log" 2>&1; then
        cat "$work/$run.log" >&2
        fail "pawlodge-demo-data failed ($run run)"
        exit 1
    fi
done
diff -r "$work/first/data" "$work/second/data" >/dev/null ||
    fail "two data sets written for the same day differ"
sed "s|$work/second|$work/first|g" "$work/second/MEWSTER.INI" | cmp -s - "$work/first/MEWSTER.INI" ||
    fail "two settings files written for the same day differ beyond their folder"

# A folder that holds files is never written into.
mkdir -p "$work/busy/data"
echo "keep me" >"$work/busy/data/FIDEX.CTL"
if "$tool" "$work/busy" --today 2026-12-18 >"$work/busy.log" 2>&1; then
    fail "pawlodge-demo-data wrote into a data folder that already held files"
fi
[ "$(cat "$work/busy/data/FIDEX.CTL")" = "keep me" ] || fail "the busy folder's file was changed"
[ ! -e "$work/busy/MEWSTER.INI" ] || fail "a settings file was written beside the busy folder"

export PAWLODGE_WORK="$work/first"
export PAWLODGE_INI="$work/first/MEWSTER.INI"
export HOME="$work"
cd "$work" || exit 2
if ! "$robot" --now "2026-12-18 10:00:00" --seed 5 --transcript "$work/transcript.txt" "$script"; then
    echo "--- transcript of $script"
    cat "$work/transcript.txt"
    echo "--- end of transcript"
    fail "the scenario on the demonstration data set failed"
fi

if [ $failures -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "demonstration data set: written alike twice, busy folder refused, scenario passed"
