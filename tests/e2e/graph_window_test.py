#!/usr/bin/env python3
"""End-to-end test of the graph over time in a real X window: opens it with
Ctrl+D in the main window, finds it under its title beside the main window,
moves the time with a click into its plots and with the End key, and closes
it with Escape. Ends with "Ende" and exit code 0.

    python3 tests/e2e/graph_window_test.py path/to/sirius-system [--shots DIR]

With --shots the screenshots are kept in DIR (the README's picture of the
graph beside the window is one of them). Every check is reported by name,
PASS or FAIL; on failure the screenshots and the program's output are kept.
"""

from __future__ import annotations

import argparse
import sys
import tempfile
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from tour import Tour, TourError  # noqa: E402
from window_tour_test import Abort, Checks, run_suite  # noqa: E402
from xsession import XSession, end_on_terminate, missing_tools  # noqa: E402

TIMEOUT = 20
GRAPH_TITLE = "Verlauf – Bewegung des Sirius-Systems"
# xdotool's search compares bytes: the pattern keeps to ASCII, and the title
# is compared in full once the window is found.
GRAPH_PATTERN = "^Verlauf .* Bewegung des Sirius-Systems$"
# A screen wide enough for the graph (900 x 600) beside the main window,
# which lies at 0,0 without a window manager.
SCREEN = "1920x1080x24"
GRAPH_PLACE = (1016, 40)
# The later time window's years: rows 1 to 1504.
LATER_WINDOW = (1894.3, 2044.6)


def year_of(text: str | None) -> float | None:
    try:
        return float(text.replace(",", ".")) if text else None
    except ValueError:
        return None


class GraphWindow:
    def __init__(self, session: XSession, tour: Tour, checks: Checks, shots: Path):
        self.session = session
        self.tour = tour
        self.checks = checks
        self.shots = shots
        self.window: int | None = None

    def shot(self, name: str) -> None:
        self.shots.mkdir(parents=True, exist_ok=True)
        self.tour.screen.grab().save_png(self.shots / f"{name}.png")

    def wait_graph(self, present: bool) -> int | None:
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            windows = self.session.find_windows(name=GRAPH_PATTERN)
            if bool(windows) == present:
                return windows[0] if windows else None
            time.sleep(0.1)
        return None

    def open(self) -> None:
        self.session.key("ctrl+d", window=self.tour.window)
        self.window = self.wait_graph(True)
        if not self.checks.report("Ctrl+D opens the graph's window", self.window is not None,
                                  f"window {self.window}"):
            raise Abort()
        title = self.session.xdotool("getwindowname", str(self.window)).strip()
        self.checks.text("the graph's title", title, GRAPH_TITLE)
        self.session.xdotool("windowmove", str(self.window), *map(str, GRAPH_PLACE))
        self.tour.screen.wait_still()
        x, y, width, height = self.session.window_geometry(self.window)
        self.checks.report("a window of its own beside the main window, at its default size",
                           (width, height) == (900, 600) and x >= 1016,
                           f"{width} x {height} at {x},{y}")
        self.shot("graph-beside-window")

    def click_sets_time(self) -> None:
        x, y, width, height = self.session.window_geometry(self.window)
        # The middle of the year axis, in the upper plot: about 1969.
        before = self.tour.screen.fingerprint()
        self.session.click(x + width // 2, y + height // 4)
        self.tour.screen.settle(before, TIMEOUT)
        self.shot("after-click")
        text = self.tour.read_edit("year", TIMEOUT)
        year = year_of(text)
        middle = sum(LATER_WINDOW) / 2
        self.checks.report("a click in the middle of the plots sets the time to the middle of the window",
                           year is not None and abs(year - middle) < 15,
                           f"year read-out '{text}', the window's middle {middle:.1f}")

    def keys_move_time(self) -> None:
        before = self.tour.screen.fingerprint()
        self.session.key("End", window=self.window)
        self.tour.screen.settle(before, TIMEOUT)
        self.checks.text("End in the graph: the last year", self.tour.read_edit("year", TIMEOUT), "2044,6")

    def close(self) -> None:
        self.session.key("Escape", window=self.window)
        self.checks.report("Escape closes the graph", self.wait_graph(False) is None, "")


def run(program_path: str, work: Path, checks: Checks) -> None:
    with XSession(screen=SCREEN, timeout=TIMEOUT) as session:
        program = session.launch([program_path, "--lang", "de"], log=work / "program.log",
                                 env={"LC_ALL": "de_DE.UTF-8"})
        tour = Tour(session, program, shots=work / "screenshots", timeout=TIMEOUT)
        try:
            tour.prepare()
        except TourError as error:
            checks.report("window ready", False, str(error))
            raise Abort() from error
        # The lesson's scene: both stars on their wavy paths.
        tour.stage("coupled", "coupled")
        tour.stage("sirius-ab", "sirius-ab")
        graph = GraphWindow(session, tour, checks, work / "screenshots")
        graph.open()
        graph.click_sets_time()
        graph.keys_move_time()
        graph.close()
        tour.end()
        code = program.wait_exit(TIMEOUT)
        checks.text("exit code after 'Ende'", "still running" if code is None else str(code), "0")


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--shots", help="keep the screenshots in this folder")
    args = parser.parse_args(argv[1:])
    missing = missing_tools()
    if missing:
        print("FAIL: missing tools: " + ", ".join(missing), flush=True)
        return 1
    end_on_terminate()
    work = Path(args.shots) if args.shots else Path(tempfile.mkdtemp(prefix="sirius-graph."))
    work.mkdir(parents=True, exist_ok=True)
    return run_suite("graph window", run, args.program, work, keep_work=bool(args.shots))

if __name__ == "__main__":
    sys.exit(main(sys.argv))
