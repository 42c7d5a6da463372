#!/usr/bin/env bash
# Runs one scenario script with pawlodge-robot in a fresh folder:
#   scripts/run-scenario.sh ROBOT SCRIPT
# The folder is PAWLODGE_WORK (and HOME); the settings file is MEWSTER.INI in
# it. A first line "#! --now "2026-12-18 10:00:00" --seed 7" gives the robot's
# options. On failure the transcript is printed and the folder kept; on
# success the folder is removed. The exit status is the robot's.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 ROBOT SCRIPT" >&2
    exit 2
fi
robot=$(realpath -- "$1") || exit 2
script=$(realpath -- "$2") || exit 2
if [ ! -x "$robot" ] || [ ! -r "$script" ]; then
    echo "$0: cannot run $robot on $script" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/pawlodge-scenario.XXXXXX") || exit 2
export PAWLODGE_WORK="$work"
export PAWLODGE_INI="$work/MEWSTER.INI"
export HOME="$work"
export TZ="${TZ:-Europe/London}"
cd "$work" || exit 2

# The options line is split as a shell would split words, quotes honoured,
# but nothing in it is ever run.
options=()
first=$(head -n 1 -- "$script")
if [[ $first == '#!'* ]]; then
    if ! mapfile -d '' -t options < <(printf '%s' "${first#'#!'}" | xargs -r printf '%s\0'); then
        echo "$script:1: cannot read the options line" >&2
        exit 2
    fi
fi

"$robot" "${options[@]}" --transcript "$work/transcript.txt" "$script"
status=$?

if [ $status -ne 0 ]; then
    echo "--- transcript of $script (exit status $status; folder kept: $work)"
    cat -- "$work/transcript.txt" 2>/dev/null
    echo "--- end of transcript"
else
    cd / && rm -rf -- "$work"
fi
exit $status
