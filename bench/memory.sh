#!/usr/bin/env bash
# Peak memory (maximum resident set, from GNU time) of the program through a
# start-up, one full animation pass at the fastest speed and "Ende", in a real
# window under Xvfb; and, for comparison, of Qt alone with one window of the
# same size (bench/QtBaseline.cpp).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../scripts/setup.sh"

sirius_install_packages
sirius_build
sirius_runtime_dir

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

peak_kib() { sed -n 's/.*Maximum resident set size (kbytes): //p' "$1"; }

# The program in the short tour of tests/e2e/tour.py: start-up, fastest speed,
# START, a few seconds (a pass takes well under one), then "Ende". The tour
# exits with the program's exit code (125: it could not be walked).
status=0
python3 "$here/../tests/e2e/tour.py" --fast-pass 3 --exit-timeout 60 --log "$work/program.log" -- \
    /usr/bin/time -v -o "$work/program.time" "$SIRIUS_BUILD/app/sirius-system" || status=$?
[ "$status" = 0 ] || { echo "the tour or the program ended with code $status" >&2; exit 1; }

# Qt alone, in a virtual X server of the same size.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    /usr/bin/time -v -o "$work/baseline.time" "$SIRIUS_BUILD/bench/qt-baseline" >/dev/null 2>&1

program=$(peak_kib "$work/program.time")
baseline=$(peak_kib "$work/baseline.time")
printf 'peak resident set, program (start-up, one pass, Ende): %6.1f MB\n' "$(echo "$program / 1024" | bc -l)"
printf 'peak resident set, Qt alone with one window:            %6.1f MB\n' "$(echo "$baseline / 1024" | bc -l)"
printf 'the program'"'"'s own share:                                %6.1f MB\n' "$(echo "($program - $baseline) / 1024" | bc -l)"
