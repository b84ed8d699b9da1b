#!/usr/bin/env bash
# Started where no graphical display can be reached, the program says so in
# one line and exits with code 1 instead of aborting.
set -u
program="$1"
failures=0

check() { # check <description> <env assignments...>
    local description="$1"
    shift
    local stderr
    stderr="$(mktemp)"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$stderr" >/dev/null
    local code=$?
    local lines
    lines=$(wc -l <"$stderr")
    if [ "$code" -ne 1 ]; then
        echo "FAIL ($description): exit code $code, expected 1"
        failures=$((failures + 1))
    elif [ "$lines" -ne 1 ] || ! grep -q "scripts/run" "$stderr" || ! grep -q "graphical desktop" "$stderr"; then
        echo "FAIL ($description): expected one line naming scripts/run, got:"
        cat "$stderr"
        failures=$((failures + 1))
    else
        echo "ok ($description)"
    fi
    rm -f "$stderr"
}

check "no display at all"
check "display that refuses the connection" DISPLAY=:97
exit $((failures > 0))
