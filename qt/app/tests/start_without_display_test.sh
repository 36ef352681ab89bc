#!/bin/bash
# Starts the real lab5 where no window system can be reached: it must end at
# once with one line on standard error and status 1, neither with an abort
# (status 134 and a core dump) nor with status 0.
# Usage: start_without_display_test.sh LAB5
set -uo pipefail
lab5=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0

# case NAME EXPECTED-LINE ENV-ARGUMENTS...
case_of() {
    local name=$1 expected=$2
    shift 2
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$lab5" \
        >"$dir/out" 2>"$dir/err"
    local status=$?
    local err
    err=$(cat "$dir/err")
    if [ "$status" -ne 1 ] || [ "$err" != "$expected" ] || [ -s "$dir/out" ]; then
        echo "FAIL: $name: status $status, standard error [$err], expected status 1 and [$expected]" >&2
        failures=$((failures + 1))
    fi
}

case_of "no DISPLAY" "lab5: no display to show the windows on"
case_of "a display nobody serves" "lab5: no display to show the windows on" DISPLAY=:731
case_of "an unknown platform" 'lab5: Could not find the Qt platform plugin "bogus" in ""' QT_QPA_PLATFORM=bogus

[ "$failures" -eq 0 ] || exit 1
echo "lab5 ends cleanly without a display"
