# A guided tour of the running program on an X display without a window
# manager: clicks through the preparation screen, every mode and star choice,
# playback, the time scroll bar and both time windows, takes a screenshot at
# each stage and ends with "Ende".
# Sourced, not run. Needs xdotool, xclip, ImageMagick (convert),
# x11-apps (xwd) and python3.
#
# Without a window manager the window sits at 0,0 without a frame, so screen
# coordinates and window coordinates are the same.
#
# Typical use:
#   source scripts/tour.sh
#   tour_start_xvfb              # only when no display is there yet
#   tour_launch_program build/app/sirius-system
#   TOUR_SHOTS=/some/folder tour_walk
#   tour_wait_exit "$TOUR_PROGRAM_PID" 30 && echo "exit code $TOUR_EXIT_CODE"

TOUR_WINDOW_NAME="Bewegung des Sirius-Systems"
TOUR_SHOTS="${TOUR_SHOTS:-$PWD/screenshots}"
# Seconds to wait for one stage of the tour; generous, the machine may be busy.
TOUR_TIMEOUT="${TOUR_TIMEOUT:-30}"
# Seconds of animation between START and "Stopp".
TOUR_PLAY_SECONDS="${TOUR_PLAY_SECONDS:-3}"

# Places to click, "x y" in screen pixels: the centre of a button or edit, the
# indicator circle of a radio button (radio buttons take clicks only there and
# on their text).
declare -gA TOUR_AT=(
    [simulation]="516 686"
    # mode choice, panel at 718,8
    [proper-motion]="748 88"
    [coupled]="748 136"
    [ellipse]="748 184"
    # star choice and curve options, panel at 718,247 with its sub-panel at 762,323
    [sirius-a]="768 303"
    [sirius-ab]="868 303"
    [no-path]="792 339"
    [with-paths]="792 362"
    [with-centre]="792 385"
    # orbit chart options, panel at 718,247
    [orbit-plain]="740 315"
    [orbit-paths]="740 342"
    [orbit-axes]="740 369"
    # playback controls, panel at 718,415
    [start]="862 455"
    [stop]="824 496"
    [back]="900 496"
    [info]="862 619"
    [end]="862 651"
    # time controls and read-outs, panel at 416,416 with its sub-panel at 438,536
    [window-1744]="438 448"
    [window-1894]="438 472"
    [year]="612 463"
    [separation-apparent]="630 616"
    [separation-true]="630 664"
)

# Pixels that tell what is on the screen, "x y".
declare -gA TOUR_PIXEL=(
    # the plate under the "Simulation" button, covered by the progress display
    # until the preparation has ended
    [prepared]="300 680"
)

tour_log() {
    echo "tour: $*" >&2
}

# tour_point NAME: prints "x y" of a place in TOUR_AT.
tour_point() {
    local at="${TOUR_AT[$1]:-}"
    if [ -z "$at" ]; then
        tour_log "unknown place '$1'"
        return 1
    fi
    echo "$at"
}

# --- the X display --------------------------------------------------------

# tour_start_xvfb [WIDTHxHEIGHTxDEPTH]: starts Xvfb on a free display number
# and exports DISPLAY. Sets TOUR_XVFB_PID; stop it with tour_stop_xvfb.
tour_start_xvfb() {
    local screen="${1:-1280x1024x24}"
    local numberfile
    numberfile="$(mktemp)"
    # -noreset: by default the server resets when its last client leaves, and
    # a program that connects right then is turned away.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$numberfile" >/dev/null 2>&1 &
    TOUR_XVFB_PID=$!
    local waited=0
    while [ ! -s "$numberfile" ]; do
        if ! kill -0 "$TOUR_XVFB_PID" 2>/dev/null || [ "$waited" -ge 200 ]; then
            tour_log "Xvfb did not start"
            rm -f "$numberfile"
            return 1
        fi
        sleep 0.05
        waited=$((waited + 1))
    done
    DISPLAY=":$(tr -d '[:space:]' <"$numberfile")"
    export DISPLAY
    rm -f "$numberfile"
}

tour_stop_xvfb() {
    if [ -n "${TOUR_XVFB_PID:-}" ]; then
        kill "$TOUR_XVFB_PID" 2>/dev/null || true
        wait "$TOUR_XVFB_PID" 2>/dev/null || true
        TOUR_XVFB_PID=""
    fi
}

# --- the program ----------------------------------------------------------

# tour_launch_program BINARY [LOGFILE [NAME=VALUE...]]: starts the program in
# the background, with these variables added to its environment; sets
# TOUR_PROGRAM_PID.
tour_launch_program() {
    local binary="$1" logfile="${2:-/dev/null}"
    shift $(($# < 2 ? $# : 2))
    env "$@" "$binary" >"$logfile" 2>&1 &
    TOUR_PROGRAM_PID=$!
    TOUR_TIME_BAR_FOCUSED=0
}

# tour_wait_window [TIMEOUT]: waits until the program's window is mapped;
# sets TOUR_WINDOW to its id. Gives up early when the program started with
# tour_launch_program has ended.
tour_wait_window() {
    local timeout="${1:-$TOUR_TIMEOUT}"
    local deadline=$((SECONDS + timeout))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if [ -n "${TOUR_PROGRAM_PID:-}" ] && ! kill -0 "$TOUR_PROGRAM_PID" 2>/dev/null; then
            tour_log "the program ended before its window appeared"
            return 1
        fi
        TOUR_WINDOW="$(xdotool search --onlyvisible --name "^${TOUR_WINDOW_NAME}\$" 2>/dev/null | head -n 1)"
        [ -n "$TOUR_WINDOW" ] && return 0
        sleep 0.1
    done
    tour_log "no window '$TOUR_WINDOW_NAME' after ${timeout} s"
    return 1
}

# tour_wait_exit PID [TIMEOUT]: waits for the process to end and sets
# TOUR_EXIT_CODE to its exit code. After the timeout it ends the process and
# returns 1. Call it in the shell that started the process, not in $(...).
tour_wait_exit() {
    local pid="$1" timeout="${2:-$TOUR_TIMEOUT}"
    local deadline=$((SECONDS + timeout))
    TOUR_EXIT_CODE=""
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            tour_log "process $pid still running after ${timeout} s; ending it"
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            return 1
        fi
        sleep 0.1
    done
    TOUR_EXIT_CODE=0
    wait "$pid" || TOUR_EXIT_CODE=$?
}

# tour_request_close [WINDOW]: what a window manager's close box does: sends
# the window a WM_PROTOCOLS client message with WM_DELETE_WINDOW.
tour_request_close() {
    local window="${1:-$TOUR_WINDOW}"
    python3 - "$window" <<'PYTHON'
import ctypes
import ctypes.util
import sys

xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    # XEvent is padded to 24 longs.
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the X display")
event = Event()
event.client.type = CLIENT_MESSAGE
event.client.window = int(sys.argv[1])
event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
event.client.format = 32
event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
event.client.data[1] = 0  # CurrentTime
if not xlib.XSendEvent(display, event.client.window, False, 0, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
xlib.XFlush(display)
xlib.XCloseDisplay(display)
PYTHON
}

# --- input ----------------------------------------------------------------

# tour_click NAME: one left click on a place of TOUR_AT.
tour_click() {
    local at
    at="$(tour_point "$1")" || return 1
    # Every click but "Stopp" may take the keyboard focus from the time
    # scroll bar; "Stopp" gives it back.
    if [ "$1" = stop ]; then TOUR_TIME_BAR_FOCUSED=1; else TOUR_TIME_BAR_FOCUSED=0; fi
    # The X server handles the motion before the click. (No --sync: it waits
    # many seconds when the pointer is already there.)
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
}

# tour_key KEY...: key presses (xdotool names: Right, Page_Down, ctrl+a, ...)
# to the control with the keyboard focus.
tour_key() {
    xdotool key --delay 30 "$@"
}

# tour_focus_time_bar: gives the time scroll bar the keyboard focus when
# something else may have it, with "Stopp" (which changes nothing else while no
# animation runs). "Stopp" processes pending input before it moves the focus,
# so a key sent too early would reach the button: this waits until the window
# has shown the click and come to rest.
tour_focus_time_bar() {
    local before
    [ "${TOUR_TIME_BAR_FOCUSED:-0}" = 1 ] && return 0
    before="$(tour_screen_hash)"
    tour_click stop
    tour_settle "$before" 5 || true
}

# tour_time_key KEY: a key on the time scroll bar.
tour_time_key() {
    tour_focus_time_bar
    tour_key "$1"
}

# tour_read_edit NAME [TIMEOUT]: reads the text of a read-only edit into
# TOUR_EDIT_TEXT: clicks it, selects all, copies, and reads the clipboard back.
# Call it in the tour's own shell, not in $(...): it moves the keyboard focus,
# which the tour keeps track of.
tour_read_edit() {
    local name="$1" timeout="${2:-$TOUR_TIMEOUT}"
    local marker="<nothing copied from $name>"
    TOUR_EDIT_TEXT="$marker"
    # Owning the clipboard with a marker first tells a stale clipboard from a
    # fresh copy; this xclip ends as soon as the program takes the clipboard.
    printf '%s' "$marker" | xclip -selection clipboard -i >/dev/null 2>&1
    tour_click "$name" || return 1
    tour_key ctrl+a ctrl+c
    local deadline=$((SECONDS + timeout)) text
    while [ "$SECONDS" -lt "$deadline" ]; do
        text="$(xclip -selection clipboard -o 2>/dev/null || true)"
        if [ -n "$text" ] && [ "$text" != "$marker" ]; then
            TOUR_EDIT_TEXT="$text"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# --- the screen -----------------------------------------------------------

# tour_screen_hash: a fingerprint of the whole screen.
tour_screen_hash() {
    xwd -root -silent | md5sum | cut -d' ' -f1
}

# tour_wait_still [TIMEOUT]: waits until the screen has stopped changing: the
# same picture three times in a row, 0.15 s apart.
tour_wait_still() {
    local timeout="${1:-$TOUR_TIMEOUT}"
    local deadline=$((SECONDS + timeout))
    local previous="" current same=0
    while [ "$SECONDS" -lt "$deadline" ]; do
        current="$(tour_screen_hash)"
        if [ "$current" = "$previous" ]; then
            same=$((same + 1))
            [ "$same" -ge 2 ] && return 0
        else
            same=0
        fi
        previous="$current"
        sleep 0.15
    done
    tour_log "the screen kept changing for ${timeout} s"
    return 1
}

# tour_settle HASH [TIMEOUT]: after an action: waits until the screen differs
# from HASH, taken before the action, and then shows the same picture twice in
# a row, 0.15 s apart.
tour_settle() {
    local before="$1" timeout="${2:-$TOUR_TIMEOUT}"
    local deadline=$((SECONDS + timeout))
    local previous current="$before"
    while [ "$SECONDS" -lt "$deadline" ]; do
        current="$(tour_screen_hash)"
        [ "$current" != "$before" ] && break
        sleep 0.1
    done
    if [ "$current" = "$before" ]; then
        tour_log "the screen did not change within ${timeout} s"
        return 1
    fi
    while [ "$SECONDS" -lt "$deadline" ]; do
        previous="$current"
        sleep 0.15
        current="$(tour_screen_hash)"
        [ "$current" = "$previous" ] && return 0
    done
    tour_log "the screen kept changing for ${timeout} s"
    return 1
}

# tour_shot NAME: saves the screen as TOUR_SHOTS/NN-NAME.png, numbered in the
# order taken; sets TOUR_LAST_SHOT and prints nothing.
tour_shot() {
    mkdir -p "$TOUR_SHOTS"
    TOUR_SHOT_COUNT=$(( ${TOUR_SHOT_COUNT:-0} + 1 ))
    TOUR_LAST_SHOT="$(printf '%s/%02d-%s.png' "$TOUR_SHOTS" "$TOUR_SHOT_COUNT" "$1")"
    xwd -root -silent | convert xwd:- "png:$TOUR_LAST_SHOT"
}

# tour_pixel FILE X Y: prints the colour of one pixel of a picture as "R G B".
# With TOUR_PIXEL_CACHE set to a folder, each picture is decoded only once.
tour_pixel() {
    local file="$1" x="$2" y="$3"
    if [ -z "${TOUR_PIXEL_CACHE:-}" ]; then
        convert "$file" -crop "1x1+$x+$y" -depth 8 \
            -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:
        return
    fi
    local raw
    raw="$TOUR_PIXEL_CACHE/$(basename "$file").rgb"
    if [ ! -f "$raw" ] || [ "$file" -nt "$raw" ]; then
        mkdir -p "$TOUR_PIXEL_CACHE"
        convert "$file" -format '%w' -write "info:$raw.width" -depth 8 "rgb:$raw"
    fi
    local width
    width="$(cat "$raw.width")"
    od -An -tu1 -j $(( (y * width + x) * 3 )) -N3 "$raw" | awk '{ print $1, $2, $3 }'
}

# tour_screen_pixel X Y: prints the colour of one pixel on the screen now.
tour_screen_pixel() {
    xwd -root -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 \
        -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]' info:
}

# tour_colour_near "R G B" "R G B" TOLERANCE: true when no channel differs by
# more than TOLERANCE.
tour_colour_near() {
    local -a a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    local i d
    for i in 0 1 2; do
        d=$(( a[i] - b[i] ))
        [ "${d#-}" -le "$3" ] || return 1
    done
}

# tour_count_hue FILE X Y WIDTH HEIGHT blue|red: counts the pixels of a
# rectangle of a picture whose blue (or red) channel exceeds both others by 60
# or more: pure and smoothed lines of that colour alike.
tour_count_hue() {
    local file="$1" x="$2" y="$3" width="$4" height="$5" hue="$6"
    convert "$file" -crop "${width}x${height}+${x}+${y}" -depth 8 txt:- |
        sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk -v hue="$hue" '
            { r = $1; g = $2; b = $3
              if (hue == "blue" && b - r >= 60 && b - g >= 60) n++
              if (hue == "red" && r - g >= 60 && r - b >= 60) n++ }
            END { print n + 0 }'
}

# tour_wait_pixel NAME "R G B" TOLERANCE [TIMEOUT]: waits until a pixel of
# TOUR_PIXEL shows the colour.
tour_wait_pixel() {
    local at="${TOUR_PIXEL[$1]}" colour="$2" tolerance="$3" timeout="${4:-$TOUR_TIMEOUT}"
    local deadline=$((SECONDS + timeout))
    # shellcheck disable=SC2086
    while [ "$SECONDS" -lt "$deadline" ]; do
        tour_colour_near "$(tour_screen_pixel $at)" "$colour" "$tolerance" && return 0
        sleep 0.1
    done
    tour_log "pixel $1 ($at) did not become ($colour) within ${timeout} s"
    return 1
}

# --- stages ---------------------------------------------------------------

# tour_reached NAME: a stage of the tour is done: runs the hook, if any, with
# the stage's name (its screenshot, if it has one, is TOUR_LAST_SHOT).
tour_reached() {
    if [ -n "${TOUR_HOOK:-}" ]; then
        "$TOUR_HOOK" "$1"
    fi
}

# tour_stage NAME PLACE: clicks PLACE, waits until the window has reacted and
# come to rest, takes the screenshot NAME and runs the hook.
tour_stage() {
    local name="$1" place="$2" before
    tour_log "$name"
    before="$(tour_screen_hash)"
    tour_click "$place" || return 1
    tour_settle "$before" || true
    tour_shot "$name"
    tour_reached "$name"
}

# tour_time_step KEY: one key on the time scroll bar; the hook gets "key-KEY".
tour_time_step() {
    local before
    tour_log "time scroll bar: $1"
    tour_focus_time_bar
    before="$(tour_screen_hash)"
    tour_key "$1"
    tour_settle "$before" || true
    tour_reached "key-$1"
}

# tour_prepare: from the program's start to the main view: waits for the
# window and for the end of the preparation, then clicks "Simulation".
tour_prepare() {
    tour_log "waiting for the window and the end of the preparation"
    tour_wait_window || return 1
    tour_wait_pixel prepared "116 116 116" 8 || return 1
    tour_wait_still || true
    tour_shot preparation
    tour_reached preparation
    tour_stage main simulation
}

# tour_visit_modes: every mode and star choice, with and without paths, and
# the information screen; ends in the proper-motion mode.
tour_visit_modes() {
    tour_stage coupled-sirius-a coupled
    tour_stage coupled-sirius-a-paths with-paths
    tour_stage coupled-sirius-ab-paths sirius-ab
    tour_stage coupled-sirius-ab-centre with-centre
    tour_stage coupled-sirius-ab no-path
    tour_stage ellipse ellipse
    tour_stage ellipse-paths orbit-paths
    tour_stage ellipse-axes orbit-axes
    tour_stage ellipse-plain orbit-plain
    tour_stage info info
    tour_stage info-closed simulation
    tour_stage proper-motion proper-motion
}

# tour_play: START, a few seconds of animation, "Stopp".
tour_play() {
    tour_log "START, ${TOUR_PLAY_SECONDS} s of animation"
    tour_click start
    sleep "$TOUR_PLAY_SECONDS"
    tour_shot playing
    tour_reached playing
    tour_stage stopped stop
}

# tour_step_through_time: the keys of the time scroll bar, then "Zurück".
tour_step_through_time() {
    local key
    for key in Right Page_Down Left Page_Up Home End; do
        tour_time_step "$key"
    done
    tour_shot time-end
    tour_stage back back
}

# tour_time_windows: "1744 bis 1894", a step on, "1894 bis 2044" again.
tour_time_windows() {
    tour_stage window-1744 window-1744
    tour_time_step Right
    tour_stage window-1894 window-1894
}

# tour_end: "Ende".
tour_end() {
    tour_log "Ende"
    tour_click end
}

# tour_walk: the whole tour on a freshly started program, ending with "Ende".
# Returns 1 when the program never got ready.
tour_walk() {
    tour_prepare || return 1
    tour_visit_modes
    tour_play
    tour_step_through_time
    tour_time_windows
    tour_end
}
