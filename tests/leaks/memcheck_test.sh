#!/usr/bin/env bash
# The program under valgrind's memcheck, in a real window under Xvfb: start-up,
# an animation, "Ende". Fails on any memory error and on any leak that is not
# the toolkit's own (those are listed in tests/support/valgrind.supp).
# Usage: memcheck_test.sh PROGRAM
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"
source "$here/../../scripts/tour.sh"

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'tour_stop_xvfb; rm -rf "$work"' EXIT
tour_start_xvfb || exit 1
TOUR_TIMEOUT=240 # everything runs some thirty times slower under valgrind

# The regular expressions' JIT code (PCRE2) is invisible to memcheck, which
# then takes its reads for reads of uninitialised memory.
export QT_ENABLE_REGEXP_JIT=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect --error-exitcode=3 \
    --child-silent-after-fork=yes --suppressions="$here/../support/valgrind.supp" --num-callers=30 \
    --log-file="${MEMCHECK_LOG:-$work/memcheck.log}" "$program" >"$work/program.log" 2>&1 &
TOUR_PROGRAM_PID=$!
tour_prepare || { cat "${MEMCHECK_LOG:-$work/memcheck.log}"; exit 1; }
xdotool mousemove 862 553 click 1 # the speed bar, which takes the focus
tour_key End                      # fastest
tour_click start
sleep 20
tour_end
tour_wait_exit "$TOUR_PROGRAM_PID" 600
if [ "$TOUR_EXIT_CODE" != 0 ]; then
    echo "FAIL: exit code $TOUR_EXIT_CODE (3: memcheck found errors or leaks)"
    grep -E -A40 'definitely lost in|indirectly lost in|Invalid|uninitialised' "${MEMCHECK_LOG:-$work/memcheck.log}" | head -200
    grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:' "${MEMCHECK_LOG:-$work/memcheck.log}"
    exit 1
fi
grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:' "${MEMCHECK_LOG:-$work/memcheck.log}"
echo "ok: no memory errors and no leaks of the program's own"
