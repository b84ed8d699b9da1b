#!/usr/bin/env bash
# Peak memory (maximum resident set, from GNU time) of the program through a
# start-up, one full animation pass at the fastest speed and "Ende", in a real
# window under Xvfb; and, for comparison, of Qt alone with one window of the
# same size (bench/QtBaseline.cpp).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/setup.sh"
source "$here/../scripts/tour.sh"

sirius_install_packages
sirius_build
sirius_runtime_dir

work="$(mktemp -d)"
trap 'tour_stop_xvfb; rm -rf "$work"' EXIT
tour_start_xvfb

peak_kib() { sed -n 's/.*Maximum resident set size (kbytes): //p' "$1"; }

# The program: start-up, fastest speed, START, a few seconds (a pass takes
# well under one), then "Ende".
/usr/bin/time -v -o "$work/program.time" "$SIRIUS_BUILD/app/sirius-system" >"$work/program.log" 2>&1 &
TOUR_PROGRAM_PID=$!
tour_prepare
xdotool mousemove 862 553 click 1 # the speed bar, which takes the focus
tour_key End                      # fastest
tour_click start
sleep 3
tour_end
tour_wait_exit "$TOUR_PROGRAM_PID" 60
[ "$TOUR_EXIT_CODE" = 0 ] || { echo "the program ended with code $TOUR_EXIT_CODE" >&2; exit 1; }

/usr/bin/time -v -o "$work/baseline.time" "$SIRIUS_BUILD/bench/qt-baseline" >/dev/null 2>&1

program=$(peak_kib "$work/program.time")
baseline=$(peak_kib "$work/baseline.time")
printf 'peak resident set, program (start-up, one pass, Ende): %6.1f MB\n' "$(echo "$program / 1024" | bc -l)"
printf 'peak resident set, Qt alone with one window:            %6.1f MB\n' "$(echo "$baseline / 1024" | bc -l)"
printf 'the program'"'"'s own share:                                %6.1f MB\n' "$(echo "($program - $baseline) / 1024" | bc -l)"
