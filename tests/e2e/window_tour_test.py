#!/usr/bin/env python3
"""End-to-end test of the real program in a virtual X server: walks the tour
and checks at each stage what a user would see (markers, charts, panels,
read-outs), then that "Ende" and the close box end the program with exit
code 0.

    python3 tests/e2e/window_tour_test.py path/to/sirius-system

Every check is reported by name, PASS or FAIL, with the expected and the
actual value. On failure the screenshots and the program's output are kept.
"""

from __future__ import annotations

import shutil
import sys
import tempfile
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from screen import Colour, Picture, format_colour, is_blue, is_red, near  # noqa: E402
from tour import PLATE, Tour, TourError  # noqa: E402
from xsession import SessionError, XSession, end_on_terminate, missing_tools  # noqa: E402

# Seconds to wait for one stage, for a read-out and for the program's end.
TIMEOUT = 20

BLUE = (0, 0, 255)
RED = (255, 0, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
PANEL_FACE = (130, 130, 130)  # the option panels, #828282
DARK_FACE = (92, 92, 92)  # the time panel and the curve options' sub-panel, #5C5C5C

# Rows of the track view well away from the row-1 markers, and its columns
# (the views lie at 8,8 and are 400 pixels wide).
PATH_ROWS = (150, 300, 450, 600)
TRACK_LEFT, TRACK_WIDTH = 8, 400

# The year read-out: its text at some stages, and its step for the time keys.
YEAR_AT = {
    "main": "1894.3",
    "coupled-sirius-ab-paths": "1894.3",
    "key-Home": "1894.3",
    "key-End": "2044.6",
    "back": "1894.3",
    "window-1744": "1743.9",
    "window-1894": "1894.4",
}
YEAR_STEP = {"key-Right": 0.1, "key-Left": -0.1, "key-Page_Down": 1.0, "key-Page_Up": -1.0}


class Abort(Exception):
    """The test cannot go on."""


class Checks:
    """Named checks, each reported as it is made."""

    def __init__(self):
        self.passed = 0
        self.failed: list[str] = []
        self.context = ""

    def report(self, name: str, ok: bool, detail: str) -> bool:
        label = f"{self.context}: {name}" if self.context else name
        if ok:
            self.passed += 1
            print(f"PASS: {label}: {detail}", flush=True)
        else:
            self.failed.append(label)
            print(f"FAIL: {label}: {detail}", flush=True)
        return ok

    def text(self, name: str, actual: str | None, expected: str) -> bool:
        shown = "nothing" if actual is None else f"'{actual}'"
        return self.report(name, actual == expected, f"expected '{expected}', got {shown}")

    def pixel(self, name: str, picture: Picture, x: int, y: int, colour: Colour, tolerance: int) -> bool:
        actual = picture.pixel(x, y)
        return self.report(
            name,
            near(actual, colour, tolerance),
            f"pixel ({x},{y}): expected {format_colour(colour)} ±{tolerance}, got {format_colour(actual)}",
        )

    def other_pixel(self, name: str, picture: Picture, x: int, y: int, colour: Colour, tolerance: int) -> bool:
        actual = picture.pixel(x, y)
        return self.report(
            name,
            not near(actual, colour, tolerance),
            f"pixel ({x},{y}): expected anything but {format_colour(colour)} ±{tolerance}, "
            f"got {format_colour(actual)}",
        )


def run_suite(title: str, run, program_path: str, work: Path, keep_work: bool = False) -> int:
    """Runs run(program_path, work, checks) in the work folder and reports it by
    title: the exit code for the test's process. The folder goes when every check
    has passed (unless keep_work); otherwise it stays, and the program's log is shown."""
    checks = Checks()
    completed = False
    try:
        run(program_path, work, checks)
        completed = True
    except Abort:
        pass
    except SessionError as error:
        checks.report("X session", False, str(error))
    total = checks.passed + len(checks.failed)
    if completed and not checks.failed:
        if not keep_work:
            shutil.rmtree(work, ignore_errors=True)
        print(f"{title} passed: {total} checks")
        return 0
    for log_path in sorted(work.glob("program*.log")):
        text = log_path.read_text(errors="replace").splitlines()
        if text:
            print(f"--- {log_path} (last lines)\n" + "\n".join(text[-20:]), flush=True)
    print(f"{title} FAILED: {len(checks.failed)} of {total} checks failed"
          + ("" if completed else ", stopped early") + f"; kept in {work}")
    for label in checks.failed:
        print(f"  {label}")
    return 1


class WindowChecks:
    """What each stage of the tour should show. Screen = window coordinates."""

    def __init__(self, checks: Checks):
        self.checks = checks
        self.tour: Tour | None = None
        self.year: str | None = None

    # --- pieces of the window ---------------------------------------------------

    def track_view(self, picture):
        self.checks.pixel("track chart's compass", picture, 300, 70, BLACK, 80)
        self.checks.pixel("no orbit chart's compass", picture, 600, 70, WHITE, 30)

    def orbit_view(self, picture):
        self.checks.pixel("orbit chart's compass", picture, 600, 70, BLACK, 80)
        self.checks.pixel("no track chart's compass", picture, 300, 70, WHITE, 30)

    def track_options(self, picture):
        # The track options show the curve options' dark sub-panel where the
        # orbit options have only their face.
        self.checks.pixel("track-view options with their sub-panel", picture, 950, 395, DARK_FACE, 6)

    def orbit_options(self, picture):
        self.checks.pixel("orbit-view chart options", picture, 950, 395, PANEL_FACE, 6)

    def star_choice(self, picture, shown: bool):
        """The star choice's indicators, hidden in the proper-motion mode."""
        for label, x in (("'Sirius A'", 768), ("'Sirius A + B'", 868)):
            if shown:
                self.checks.other_pixel(f"star choice {label} shown", picture, x, 303, PANEL_FACE, 6)
            else:
                self.checks.pixel(f"star choice {label} hidden", picture, x, 303, PANEL_FACE, 6)

    def separations(self, picture, shown: bool):
        """The separations' panel: the face of the apparent separation's read-out."""
        if shown:
            self.checks.other_pixel("separation read-outs shown", picture, 660, 610, DARK_FACE, 6)
        else:
            self.checks.pixel("separation read-outs hidden", picture, 660, 610, DARK_FACE, 6)

    def disc(self, what, picture, x, y, radius, colour):
        """A marker disc: its colour at the centre, a dark rim `radius` pixels
        to the left."""
        self.checks.pixel(f"{what} marker, centre", picture, x, y, colour, 40)
        self.checks.pixel(f"{what} marker, rim", picture, x - radius, y, BLACK, 80)

    # Row 1's markers, clipped at the top of the view.
    def row1_proper_motion(self, picture):
        self.disc("centre of mass (row 1)", picture, 38, 10, 4, BLUE)

    def row1_sirius_a(self, picture):
        self.disc("Sirius A (row 1)", picture, 35, 9, 4, BLUE)

    def row1_sirius_b(self, picture):
        self.disc("Sirius B (row 1)", picture, 45, 13, 2, RED)

    def hue_on_rows(self, what, picture, hue: str, present: bool):
        """On each path row of the track view, pixels of that colour (or none)."""
        test = is_blue if hue == "blue" else is_red
        for y in PATH_ROWS:
            count = picture.count(TRACK_LEFT, y, TRACK_WIDTH, 1, test)
            if present:
                self.checks.report(f"{what}, row {y}", count > 0, f"expected {hue} pixels, got {count}")
            else:
                self.checks.report(f"{what}, row {y}", count == 0, f"expected no {hue} pixels, got {count}")

    def edit(self, place: str, expected: str):
        self.checks.text(f"read-out {place}", self.tour.read_edit(place, 10), expected)

    # --- the stages ---------------------------------------------------------------

    def stage(self, stage: str, picture: Picture | None) -> None:
        self.checks.context = stage
        getattr(self, "stage_" + stage.replace("-", "_"), lambda picture: None)(picture)
        self.check_year(stage)
        self.checks.context = ""

    def stage_preparation(self, picture):
        self.checks.pixel("'Simulation' uncovered on its plate", picture, 300, 680, PLATE, 8)
        self.checks.pixel("information picture covers the option panels", picture, 950, 395, WHITE, 10)

    def stage_main(self, picture):
        self.track_view(picture)
        self.row1_proper_motion(picture)
        self.track_options(picture)
        self.star_choice(picture, shown=False)
        self.separations(picture, shown=False)

    stage_proper_motion = stage_main

    def stage_coupled_sirius_a(self, picture):
        self.track_view(picture)
        self.row1_sirius_a(picture)
        self.star_choice(picture, shown=True)
        self.separations(picture, shown=False)
        self.hue_on_rows("no paths without 'mit Bahnkurven'", picture, "blue", present=False)

    def stage_coupled_sirius_a_paths(self, picture):
        self.row1_sirius_a(picture)
        self.hue_on_rows("path of Sirius A", picture, "blue", present=True)
        self.hue_on_rows("no path of Sirius B with 'Sirius A'", picture, "red", present=False)

    def stage_coupled_sirius_ab_paths(self, picture):
        self.row1_sirius_a(picture)
        self.row1_sirius_b(picture)
        self.separations(picture, shown=True)
        self.hue_on_rows("path of Sirius A", picture, "blue", present=True)
        self.hue_on_rows("path of Sirius B", picture, "red", present=True)
        self.edit("separation-apparent", "2.8644")
        self.edit("separation-true", "3.0626")

    def stage_ellipse(self, picture):
        self.orbit_view(picture)
        self.disc("Sirius A in the orbit view (row 1)", picture, 399, 232, 9, BLUE)
        self.disc("Sirius B in the orbit view (row 1)", picture, 518, 280, 4, RED)
        self.orbit_options(picture)
        self.separations(picture, shown=True)

    def stage_info(self, picture):
        self.checks.pixel("information screen back", picture, 300, 680, PLATE, 8)
        self.checks.pixel("information picture covers the option panels", picture, 950, 395, WHITE, 10)

    def stage_stopped(self, picture):
        self.year = self.tour.read_edit("year", 10)
        try:
            later = float(self.year) > 1894.3
        except (TypeError, ValueError):
            later = False
        self.checks.report(
            "year read-out after START and Stopp", later, f"expected later than 1894.3, got '{self.year}'"
        )
        self.checks.other_pixel("the marker has left row 1's place", picture, 38, 10, BLUE, 40)

    def stage_back(self, picture):
        self.row1_proper_motion(picture)

    def check_year(self, stage: str) -> None:
        if stage in YEAR_AT:
            expected = YEAR_AT[stage]
        elif stage in YEAR_STEP:
            try:
                expected = f"{float(self.year) + YEAR_STEP[stage]:.1f}"
            except (TypeError, ValueError):
                self.checks.report("year read-out", False, f"no year before this step to count from ('{self.year}')")
                self.year = None
                return
        else:
            return
        self.year = self.tour.read_edit("year", 10)
        self.checks.text("year read-out", self.year, expected)
        self.year = expected


def exit_text(code: int | None) -> str:
    return f"still running after {TIMEOUT} s" if code is None else str(code)


def run(program_path: str, work: Path, checks: Checks) -> None:
    shots = work / "screenshots"
    with XSession(timeout=TIMEOUT) as session:
        # Run 1: the tour, ending with "Ende".
        program = session.launch([program_path], log=work / "program-1.log", env={"LC_ALL": "C.UTF-8"})
        window_checks = WindowChecks(checks)
        tour = Tour(session, program, shots=shots, hook=window_checks.stage, timeout=TIMEOUT)
        window_checks.tour = tour
        try:
            tour.walk()
        except TourError as error:
            checks.report("tour walked", False, str(error))
            raise Abort() from error
        checks.text("exit code after 'Ende'", exit_text(program.wait_exit(TIMEOUT)), "0")

        # Run 2: the close box during an animation, with decimal commas.
        checks.context = "second run"
        program = session.launch([program_path], log=work / "program-2.log", env={"LC_ALL": "de_DE.UTF-8"})
        tour = Tour(session, program, shots=shots / "second-run", timeout=TIMEOUT)
        try:
            tour.prepare()
        except TourError as error:
            checks.report("window ready", False, str(error))
            raise Abort() from error
        checks.text("read-out year", tour.read_edit("year", 10), "1894,3")
        tour.click("start")
        time.sleep(1)
        try:
            session.request_close(tour.window)
        except SessionError as error:
            checks.report("close request sent", False, str(error))
        checks.text("exit code after the close box during an animation", exit_text(program.wait_exit(TIMEOUT)), "0")
        checks.context = ""


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print(f"usage: {argv[0]} path/to/sirius-system", file=sys.stderr)
        return 2
    missing = missing_tools()
    if missing:
        print("FAIL: missing tools: " + ", ".join(missing), flush=True)
        return 1
    end_on_terminate()
    started = time.monotonic()
    work = Path(tempfile.mkdtemp(prefix="sirius-e2e."))
    checks = Checks()
    completed = False
    try:
        run(argv[1], work, checks)
        completed = True
    except Abort:
        pass
    except SessionError as error:
        checks.report("X session", False, str(error))
    finally:
        seconds = time.monotonic() - started
        if completed and not checks.failed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            for log_path in sorted(work.glob("program-*.log")):
                text = log_path.read_text(errors="replace").splitlines()
                if text:
                    print(f"--- {log_path} (last lines)\n" + "\n".join(text[-20:]), flush=True)
    total = checks.passed + len(checks.failed)
    if completed and not checks.failed:
        print(f"window tour passed: {total} checks in {seconds:.0f} s")
        return 0
    print(f"window tour FAILED: {len(checks.failed)} of {total} checks failed"
          + ("" if completed else ", the tour stopped early")
          + f"; screenshots and the program's output kept in {work}")
    for label in checks.failed:
        print(f"  failed: {label}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
