#!/usr/bin/env python3
"""A guided tour of the running program in a real X window without a window
manager: clicks through the preparation screen, every mode and star choice,
playback, the time scroll bar and both time windows, takes a screenshot at
each stage and ends with "Ende".

As a command it starts its own Xvfb, walks the tour and exits with the
program's exit code (125 when the tour itself could not be walked):

    python3 tests/e2e/tour.py --shots build/screenshots build/app/sirius-system

With --fast-pass SECONDS it walks a short tour instead: the fastest speed,
START, that many seconds of animation, "Ende" (for valgrind and memory runs,
with the wrapper before the program: -- valgrind ... sirius-system).
"""

from __future__ import annotations

import argparse
import sys
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from screen import Picture, Screen  # noqa: E402
from xsession import Program, SessionError, XSession, end_on_terminate, missing_tools  # noqa: E402

WINDOW_NAME = "Bewegung des Sirius-Systems"

# Places to click, (x, y) in screen pixels: the centre of a button or edit,
# the indicator circle of a radio button (radio buttons take clicks only there
# and on their text).
PLACES = {
    "simulation": (516, 686),
    # mode choice, panel at 718,8
    "proper-motion": (748, 88),
    "coupled": (748, 136),
    "ellipse": (748, 184),
    # star choice and curve options, panel at 718,247 with its sub-panel at 762,323
    "sirius-a": (768, 303),
    "sirius-ab": (868, 303),
    "no-path": (792, 339),
    "with-paths": (792, 362),
    "with-centre": (792, 385),
    # orbit chart options, panel at 718,247
    "orbit-plain": (740, 315),
    "orbit-paths": (740, 342),
    "orbit-axes": (740, 369),
    # playback controls, panel at 718,415
    "start": (862, 455),
    "stop": (824, 496),
    "back": (900, 496),
    "speed": (862, 553),
    "info": (862, 619),
    "end": (862, 651),
    # time controls and read-outs, panel at 416,416 with its sub-panel at 438,536
    "window-1744": (438, 448),
    "window-1894": (438, 472),
    "year": (612, 463),
    "separation-apparent": (630, 616),
    "separation-true": (630, 664),
}

# The plate under the "Simulation" button, covered by the progress display
# until the preparation has ended.
PREPARED_AT = (300, 680)
PLATE = (116, 116, 116)  # #747474

# Exit status of the command when the tour itself failed, as timeout(1) and
# env(1) use it for their own failures.
TOUR_FAILED = 125


def log(message: str) -> None:
    print(f"tour: {message}", file=sys.stderr, flush=True)


class TourError(RuntimeError):
    """The tour could not go on."""


class Tour:
    """Walks the program's window. After each stage it calls hook(stage,
    picture) with the stage's screenshot (None for a key on the time scroll
    bar, which takes none)."""

    def __init__(
        self,
        session: XSession,
        program: Program,
        shots: str | Path | None = None,
        hook=None,
        timeout: float = 30,
        play_seconds: float = 3,
    ):
        self.session = session
        self.program = program
        self.shots = Path(shots) if shots is not None else None
        self.hook = hook
        self.timeout = timeout
        self.play_seconds = play_seconds
        self.screen = Screen(session.display, timeout)
        self.window: int | None = None
        self.shot_count = 0
        self.last_shot_path: Path | None = None
        self._time_bar_focused = False

    # --- input ----------------------------------------------------------------

    def click(self, place: str) -> None:
        x, y = PLACES[place]
        # Every click but "Stopp" may take the keyboard focus from the time
        # scroll bar; "Stopp" gives it back.
        self._time_bar_focused = place == "stop"
        self.session.click(x, y)

    def key(self, *keys: str) -> None:
        """Keys to the control with the keyboard focus."""
        self.session.key(*keys)

    def focus_time_bar(self) -> None:
        """Gives the time scroll bar the keyboard focus with "Stopp" (which
        changes nothing else while no animation runs). "Stopp" processes
        pending input before it moves the focus, so a key sent too early would
        reach the button: this waits until the window has shown the click and
        come to rest."""
        if self._time_bar_focused:
            return
        before = self.screen.fingerprint()
        self.click("stop")
        self.screen.settle(before, 5)

    def read_edit(self, place: str, timeout: float | None = None) -> str | None:
        """The text of a read-only edit: click, select all, copy, and read the
        clipboard back. None when nothing was copied in time."""
        # Owning the clipboard with a marker first tells a stale clipboard
        # from a fresh copy.
        marker = f"<nothing copied from {place}>"
        self.session.set_clipboard(marker)
        self.click(place)
        self.key("ctrl+a", "ctrl+c")
        deadline = time.monotonic() + (timeout or self.timeout)
        while time.monotonic() < deadline:
            text = self.session.clipboard()
            if text and text != marker:
                return text
            time.sleep(0.1)
        return None

    # --- pictures and stages ----------------------------------------------------

    def shot(self, name: str) -> Picture:
        """The screen now; saved as NN-NAME.png, numbered in the order taken,
        when the tour keeps screenshots."""
        picture = self.screen.grab()
        self.shot_count += 1
        if self.shots is not None:
            self.shots.mkdir(parents=True, exist_ok=True)
            self.last_shot_path = self.shots / f"{self.shot_count:02d}-{name}.png"
            picture.save_png(self.last_shot_path)
        return picture

    def reached(self, stage: str, picture: Picture | None) -> None:
        if self.hook is not None:
            self.hook(stage, picture)

    def expect_running(self, stage: str) -> None:
        """Stops the tour when the program has ended: every wait after that
        would only run into its timeout."""
        if not self.program.running():
            code = self.program.wait_exit(0)
            raise TourError(f"the program ended (exit code {code}) before stage '{stage}'")

    def stage(self, name: str, place: str) -> None:
        """Clicks a place, waits until the window has reacted and come to
        rest, takes the stage's screenshot and runs the hook."""
        log(name)
        self.expect_running(name)
        before = self.screen.fingerprint()
        self.click(place)
        if not self.screen.settle(before):
            log(f"{name}: the screen did not change and come to rest within {self.timeout:g} s")
        self.reached(name, self.shot(name))

    def time_step(self, key: str) -> None:
        """One key on the time scroll bar; the hook gets "key-KEY"."""
        log(f"time scroll bar: {key}")
        self.expect_running(f"key-{key}")
        self.focus_time_bar()
        before = self.screen.fingerprint()
        self.key(key)
        if not self.screen.settle(before):
            log(f"{key}: the screen did not change and come to rest within {self.timeout:g} s")
        self.reached(f"key-{key}", None)

    # --- the walk ---------------------------------------------------------------

    def prepare(self) -> None:
        """From the program's start to the main view: waits for the window and
        for the end of the preparation, then clicks "Simulation"."""
        log("waiting for the window and the end of the preparation")
        try:
            self.window = self.session.wait_window(f"^{WINDOW_NAME}$", self.program, self.timeout)
        except SessionError as error:
            raise TourError(str(error)) from error
        self._time_bar_focused = False
        if not self.screen.wait_pixel(*PREPARED_AT, PLATE, 8):
            raise TourError(f"the preparation did not end within {self.timeout:g} s")
        if not self.screen.wait_still():
            log(f"the screen kept changing for {self.timeout:g} s")
        self.reached("preparation", self.shot("preparation"))
        self.stage("main", "simulation")

    def visit_modes(self) -> None:
        """Every mode and star choice, with and without paths, and the
        information screen; ends in the proper-motion mode."""
        for name, place in (
            ("coupled-sirius-a", "coupled"),
            ("coupled-sirius-a-paths", "with-paths"),
            ("coupled-sirius-ab-paths", "sirius-ab"),
            ("coupled-sirius-ab-centre", "with-centre"),
            ("coupled-sirius-ab", "no-path"),
            ("ellipse", "ellipse"),
            ("ellipse-paths", "orbit-paths"),
            ("ellipse-axes", "orbit-axes"),
            ("ellipse-plain", "orbit-plain"),
            ("info", "info"),
            ("info-closed", "simulation"),
            ("proper-motion", "proper-motion"),
        ):
            self.stage(name, place)

    def play(self) -> None:
        """START, a few seconds of animation, "Stopp"."""
        log(f"START, {self.play_seconds:g} s of animation")
        self.click("start")
        time.sleep(self.play_seconds)
        self.reached("playing", self.shot("playing"))
        self.stage("stopped", "stop")

    def step_through_time(self) -> None:
        """The keys of the time scroll bar, then "Zurück"."""
        for key in ("Right", "Page_Down", "Left", "Page_Up", "Home", "End"):
            self.time_step(key)
        self.shot("time-end")
        self.stage("back", "back")

    def time_windows(self) -> None:
        """"1744 bis 1894", a step on, "1894 bis 2044" again."""
        self.stage("window-1744", "window-1744")
        self.time_step("Right")
        self.stage("window-1894", "window-1894")

    def end(self) -> None:
        log("Ende")
        self.click("end")

    def walk(self) -> None:
        """The whole tour on a freshly started program, ending with "Ende"."""
        self.prepare()
        self.visit_modes()
        self.play()
        self.step_through_time()
        self.time_windows()
        self.end()

    def fast_pass(self, seconds: float) -> None:
        """Start-up, the fastest speed, START, some seconds of animation, "Ende"."""
        self.prepare()
        self.click("speed")  # the speed bar takes the keyboard focus
        self.key("End")  # fastest
        self.click("start")
        time.sleep(seconds)
        self.end()


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(
        description="Walks the program's window in a private Xvfb and exits with its exit code "
        f"({TOUR_FAILED} when the tour could not be walked)."
    )
    parser.add_argument("--shots", metavar="DIR", help="save a PNG screenshot of each stage there")
    parser.add_argument("--log", metavar="FILE", help="the program's output (default: discarded)")
    parser.add_argument("--timeout", type=float, default=30, help="seconds to wait for one stage (default 30)")
    parser.add_argument(
        "--exit-timeout", type=float, default=30, help='seconds to wait for the end after "Ende" (default 30)'
    )
    parser.add_argument(
        "--fast-pass",
        type=float,
        metavar="SECONDS",
        help="instead of the tour: fastest speed, START, SECONDS of animation, Ende",
    )
    parser.add_argument("command", nargs=argparse.REMAINDER, help="the program, with a wrapper and arguments if any")
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("the program to run is missing")
    missing = missing_tools()
    if missing:
        log("missing tools: " + ", ".join(missing))
        return TOUR_FAILED

    end_on_terminate()
    try:
        with XSession(timeout=args.timeout) as session:
            program = session.launch(command, log=args.log)
            tour = Tour(session, program, shots=args.shots, timeout=args.timeout)
            if args.fast_pass is not None:
                tour.fast_pass(args.fast_pass)
            else:
                tour.walk()
            code = program.wait_exit(args.exit_timeout)
    except (SessionError, TourError) as error:
        log(f"{error}" + (f" (program output: {args.log})" if args.log else ""))
        return TOUR_FAILED
    if code is None:
        log('the program did not end after "Ende"')
        return TOUR_FAILED
    return code


if __name__ == "__main__":
    sys.exit(main())
