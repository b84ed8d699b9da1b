#!/usr/bin/env bash
# End-to-end test of the real program in a virtual X server: walks the tour of
# scripts/tour.sh and checks at each stage what a user would see (markers,
# charts, panels, read-outs), then that "Ende" and the close box end the
# program with exit code 0.
#
#   tests/e2e/window_tour_test.sh path/to/sirius-system
#
# On failure it names each failed check with the expected and the actual value
# and keeps the screenshots; on success it removes everything it made.
set -uo pipefail

program="${1:?usage: $0 path/to/sirius-system}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=../../scripts/tour.sh
source "$root/scripts/tour.sh"

missing=()
for tool in Xvfb xdotool xclip xwd convert python3; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing tools: ${missing[*]} (packages: xvfb xdotool xclip x11-apps imagemagick python3)" >&2
    exit 1
fi

work="$(mktemp -d /tmp/sirius-e2e.XXXXXX)"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
TOUR_SHOTS="$work/screenshots"
TOUR_PIXEL_CACHE="$work/pixels"
TOUR_TIMEOUT=20
started=$SECONDS
failures=0

BLUE="0 0 255"
RED="255 0 0"
BLACK="0 0 0"
WHITE="255 255 255"
PANEL_FACE="130 130 130"    # the option panels, #828282
DARK_FACE="92 92 92"        # the time panel and the curve options' sub-panel, #5C5C5C
PLATE="116 116 116"         # the plate under "Simulation", #747474

finish() {
    local code=$?
    [ -n "${TOUR_PROGRAM_PID:-}" ] && kill "$TOUR_PROGRAM_PID" 2>/dev/null
    tour_stop_xvfb
    if [ "$failures" -eq 0 ] && [ "$code" -eq 0 ]; then
        rm -rf "$work"
        echo "window tour passed in $((SECONDS - started)) s"
    else
        local log
        for log in "$work"/program-*.log; do
            [ -s "$log" ] && { echo "--- $log (last lines)"; tail -n 20 "$log"; } >&2
        done
        echo "window tour FAILED ($failures failed checks); screenshots kept in $TOUR_SHOTS" >&2
        [ "$code" -eq 0 ] && exit 1
    fi
}
trap finish EXIT
# A time-out of the test runner ends the test: still clean up.
trap 'exit 143' TERM INT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# --- checks -----------------------------------------------------------------

shot_name() {
    basename "$TOUR_LAST_SHOT"
}

# expect_pixel WHAT X Y "R G B" TOLERANCE: the stage's screenshot has that
# colour there.
expect_pixel() {
    local actual
    actual="$(tour_pixel "$TOUR_LAST_SHOT" "$2" "$3")"
    tour_colour_near "$actual" "$4" "$5" ||
        fail "$1: pixel ($2,$3) of $(shot_name): expected ($4) ±$5, got ($actual)"
}

# expect_other_pixel WHAT X Y "R G B" TOLERANCE: anything but that colour.
expect_other_pixel() {
    local actual
    actual="$(tour_pixel "$TOUR_LAST_SHOT" "$2" "$3")"
    tour_colour_near "$actual" "$4" "$5" &&
        fail "$1: pixel ($2,$3) of $(shot_name): expected anything but ($4) ±$5, got ($actual)"
}

# expect_text WHAT ACTUAL EXPECTED
expect_text() {
    [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"
}

# expect_edit PLACE EXPECTED: reads a read-out back through the clipboard.
expect_edit() {
    tour_read_edit "$1" 10
    expect_text "read-out $1" "$TOUR_EDIT_TEXT" "$2"
}

# expect_hue_on_rows WHAT blue|red LEAST Y...: on each of these screen rows of
# the track view, at least LEAST pixels of that colour (LEAST 0: none at all).
expect_hue_on_rows() {
    local what="$1" hue="$2" least="$3" y count
    shift 3
    for y in "$@"; do
        count="$(tour_count_hue "$TOUR_LAST_SHOT" 8 "$y" 400 1 "$hue")"
        if [ "$least" -eq 0 ]; then
            [ "$count" -eq 0 ] || fail "$what: row $y of $(shot_name): expected no $hue pixels, got $count"
        else
            [ "$count" -ge "$least" ] || fail "$what: row $y of $(shot_name): expected $hue pixels, got none"
        fi
    done
}

# What each mode shows. Screen = window coordinates; the views lie at 8,8.
expect_track_view() {
    expect_pixel "track chart's compass" 300 70 "$BLACK" 80
    expect_pixel "no orbit chart's compass" 600 70 "$WHITE" 30
}

expect_orbit_view() {
    expect_pixel "orbit chart's compass" 600 70 "$BLACK" 80
    expect_pixel "no track chart's compass" 300 70 "$WHITE" 30
}

# The track options show the curve options' dark sub-panel where the orbit
# options have only their face.
expect_track_options() {
    expect_pixel "track-view options with their sub-panel" 950 395 "$DARK_FACE" 6
}

expect_orbit_options() {
    expect_pixel "orbit-view chart options" 950 395 "$PANEL_FACE" 6
}

# The star choice's indicators, hidden in the proper-motion mode.
expect_star_choice() {
    if [ "$1" = shown ]; then
        expect_other_pixel "star choice 'Sirius A' shown" 768 303 "$PANEL_FACE" 6
        expect_other_pixel "star choice 'Sirius A + B' shown" 868 303 "$PANEL_FACE" 6
    else
        expect_pixel "star choice hidden" 768 303 "$PANEL_FACE" 6
        expect_pixel "star choice hidden" 868 303 "$PANEL_FACE" 6
    fi
}

# The separations' panel: the face of the apparent separation's read-out.
expect_separations() {
    if [ "$1" = shown ]; then
        expect_other_pixel "separation read-outs shown" 660 610 "$DARK_FACE" 6
    else
        expect_pixel "separation read-outs hidden" 660 610 "$DARK_FACE" 6
    fi
}

# expect_disc WHAT CENTRE_X CENTRE_Y RADIUS COLOUR: a marker disc with its
# colour at the centre and a dark rim RADIUS pixels to the left.
expect_disc() {
    expect_pixel "$1 marker, centre" "$2" "$3" "$5" 40
    expect_pixel "$1 marker, rim" $(($2 - $4)) "$3" "$BLACK" 80
}

# Row 1's markers, clipped at the top of the view.
expect_row1_proper_motion() { expect_disc "centre of mass (row 1)" 38 10 4 "$BLUE"; }
expect_row1_sirius_a() { expect_disc "Sirius A (row 1)" 35 9 4 "$BLUE"; }
expect_row1_sirius_b() { expect_disc "Sirius B (row 1)" 45 13 2 "$RED"; }

# Rows of the track view well away from the row-1 markers.
PATH_ROWS=(150 300 450 600)

# --- the tour's stages --------------------------------------------------------

# Year read-out: absolute values at some stages, steps for the time keys.
declare -A YEAR_AT=(
    [main]=1894.3 [coupled-sirius-ab-paths]=1894.3
    [key-Home]=1894.3 [key-End]=2044.6 [back]=1894.3
    [window-1744]=1743.9 [window-1894]=1894.4
)
declare -A YEAR_STEP=([key-Right]=0.1 [key-Left]=-0.1 [key-Page_Down]=1.0 [key-Page_Up]=-1.0)
year=""

check_year() {
    local stage="$1" expected=""
    if [ -n "${YEAR_AT[$stage]:-}" ]; then
        expected="${YEAR_AT[$stage]}"
    elif [ -n "${YEAR_STEP[$stage]:-}" ]; then
        expected="$(awk -v y="$year" -v d="${YEAR_STEP[$stage]}" 'BEGIN { printf "%.1f", y + d }')"
    else
        return 0
    fi
    tour_read_edit year 10
    expect_text "year read-out after $stage" "$TOUR_EDIT_TEXT" "$expected"
    year="$expected"
}

check_stage() {
    local stage="$1"
    if ! kill -0 "$TOUR_PROGRAM_PID" 2>/dev/null; then
        fail "the program ended before stage '$stage'"
        exit 1
    fi
    case "$stage" in
    preparation)
        expect_pixel "'Simulation' uncovered on its plate" 300 680 "$PLATE" 8
        expect_pixel "information picture covers the option panels" 950 395 "$WHITE" 10
        ;;
    main | proper-motion)
        expect_track_view
        expect_row1_proper_motion
        expect_track_options
        expect_star_choice hidden
        expect_separations hidden
        ;;
    coupled-sirius-a)
        expect_track_view
        expect_row1_sirius_a
        expect_star_choice shown
        expect_separations hidden
        expect_hue_on_rows "no paths without 'mit Bahnkurven'" blue 0 "${PATH_ROWS[@]}"
        ;;
    coupled-sirius-a-paths)
        expect_row1_sirius_a
        expect_hue_on_rows "path of Sirius A" blue 1 "${PATH_ROWS[@]}"
        expect_hue_on_rows "no path of Sirius B with 'Sirius A'" red 0 "${PATH_ROWS[@]}"
        ;;
    coupled-sirius-ab-paths)
        expect_row1_sirius_a
        expect_row1_sirius_b
        expect_separations shown
        expect_hue_on_rows "path of Sirius A" blue 1 "${PATH_ROWS[@]}"
        expect_hue_on_rows "path of Sirius B" red 1 "${PATH_ROWS[@]}"
        expect_edit separation-apparent 2.8644
        expect_edit separation-true 3.0626
        ;;
    ellipse)
        expect_orbit_view
        expect_disc "Sirius A in the orbit view (row 1)" 399 232 9 "$BLUE"
        expect_disc "Sirius B in the orbit view (row 1)" 518 280 4 "$RED"
        expect_orbit_options
        expect_separations shown
        ;;
    info)
        expect_pixel "information screen back" 300 680 "$PLATE" 8
        expect_pixel "information picture covers the option panels" 950 395 "$WHITE" 10
        ;;
    stopped)
        tour_read_edit year 10
        year="$TOUR_EDIT_TEXT"
        awk -v y="$year" 'BEGIN { exit !(y > 1894.3) }' ||
            fail "year read-out after START and Stopp: expected later than 1894.3, got '$year'"
        expect_other_pixel "the marker has left row 1's place" 38 10 "$BLUE" 40
        ;;
    back)
        expect_row1_proper_motion
        ;;
    esac
    check_year "$stage"
}

# --- run 1: the tour, ending with "Ende" -------------------------------------

tour_start_xvfb || { fail "Xvfb did not start"; exit 1; }

tour_launch_program "$program" "$work/program-1.log" LC_ALL=C.UTF-8
TOUR_HOOK=check_stage
if ! tour_walk; then
    fail "the window did not appear or the preparation did not end"
    exit 1
fi
tour_wait_exit "$TOUR_PROGRAM_PID" 20 || TOUR_EXIT_CODE="still running after 20 s"
TOUR_PROGRAM_PID=""
expect_text "exit code after 'Ende'" "$TOUR_EXIT_CODE" 0

# --- run 2: the close box during an animation, with decimal commas ------------

tour_launch_program "$program" "$work/program-2.log" LC_ALL=de_DE.UTF-8
TOUR_HOOK=""
if ! tour_prepare; then
    fail "second run: the window did not appear or the preparation did not end"
    exit 1
fi
expect_edit year "1894,3"
tour_click start
sleep 1
tour_request_close || fail "could not send the close request"
tour_wait_exit "$TOUR_PROGRAM_PID" 20 || TOUR_EXIT_CODE="still running after 20 s"
TOUR_PROGRAM_PID=""
expect_text "exit code after the close box during an animation" "$TOUR_EXIT_CODE" 0

[ "$failures" -eq 0 ]
