#!/usr/bin/env bash
# The program under valgrind's memcheck, in a real window under Xvfb: start-up,
# an animation, "Ende". Fails on any memory error and on any leak that is not
# the toolkit's own (those are listed in tests/support/valgrind.supp).
# Usage: memcheck_test.sh PROGRAM HWY_TIMER_LIBRARY
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"
# Preloaded into the program only: answers libhwy's load-time timer question,
# whose RDTSCP valgrind cannot run (HwyTimerForValgrind.cpp).
hwy_timer="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
memcheck_log="${MEMCHECK_LOG:-$work/memcheck.log}"

# The regular expressions' JIT code (PCRE2) is invisible to memcheck, which
# then takes its reads for reads of uninitialised memory.
export QT_ENABLE_REGEXP_JIT=0
# The short tour of tests/e2e/tour.py: start-up, the fastest speed, START,
# 20 s of animation, "Ende". Its waits are long: everything runs some thirty
# times slower under valgrind. It exits with the program's exit code (3:
# memcheck found errors or leaks), or 125 when it could not be walked.
status=0
python3 "$here/../e2e/tour.py" --fast-pass 20 --timeout 240 --exit-timeout 600 --log "$work/program.log" -- \
    env LD_PRELOAD="$hwy_timer" valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=definite,indirect --error-exitcode=3 \
    --child-silent-after-fork=yes --suppressions="$here/../support/valgrind.supp" --num-callers=30 \
    --log-file="$memcheck_log" "$program" || status=$?
if [ "$status" = 125 ]; then
    echo "FAIL: the window did not become ready or the program did not end"
    cat "$memcheck_log"
    exit 1
fi
if [ "$status" != 0 ]; then
    echo "FAIL: exit code $status (3: memcheck found errors or leaks)"
    grep -E -A40 'definitely lost in|indirectly lost in|Invalid|uninitialised' "$memcheck_log" | head -200
    grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:' "$memcheck_log"
    exit 1
fi
grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:' "$memcheck_log"
echo "ok: no memory errors and no leaks of the program's own"
