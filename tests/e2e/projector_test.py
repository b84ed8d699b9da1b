#!/usr/bin/env python3
"""The real program on a classroom projector: a 1280 x 720 screen with a
40-pixel taskbar, under a window manager (openbox) that gives the maximised
window its title bar. The layout (1016 x 720 at 100 %) does not fit there, so
the program starts zoomed to fit its client area: nothing is cut off, and the
"Simulation" button is on screen and takes a real click. Ctrl++ and Ctrl+-
change the zoom, read back from the screen as the width of the mode panel.

    python3 tests/e2e/projector_test.py path/to/sirius-system [--shots DIR]

Every check is reported by name, PASS or FAIL. On failure the screenshots and
the program's output are kept.
"""

from __future__ import annotations

import math
import shutil
import sys
import tempfile
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from screen import Picture, Screen, is_blue, near  # noqa: E402
from tour import PLATE, PREPARED_AT, WINDOW_NAME  # noqa: E402
from window_tour_test import Abort, Checks, run_suite  # noqa: E402
from xsession import XSession, end_on_terminate, missing_tools  # noqa: E402

SCREEN = (1280, 720)
TASKBAR = 40
TIMEOUT = 30

# The layout's content at 100 % and the zoom's steps, as the program has them
# (window/ZoomSteps.h).
LAYOUT = (1016, 720)
STEPS = (0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0)

# The track view, in designed pixels, 400 x 700 from 8,8.
TRACK_LEFT, TRACK_WIDTH = 8, 400
# The mode panel (718,8, 289 wide), whose face is plain above its caption:
# its face within its 1-px frame is 287 designed pixels wide.
MODE_PANEL_FACE_WIDTH, MODE_PANEL_PLAIN_ROW = 287, 14
PANEL_FACE = (130, 130, 130)  # #828282
SIMULATION = (516, 686)  # the centre of the "Simulation" button


def zoomed(length: float, zoom: float) -> int:
    """The program's one rounding: to the nearest, halves to even."""
    return round(length * zoom)


def fit_zoom(width: int, height: int) -> float:
    """The largest hundredth at which the layout fits a client area."""
    factor = min(width / LAYOUT[0], height / LAYOUT[1])
    return min(4.0, max(0.5, math.floor(factor * 100 + 1e-9) / 100))


class Layout:
    """Where the window's layout lies on the screen at a zoom."""

    def __init__(self, client: tuple[int, int, int, int], zoom: float):
        self.x, self.y, self.width, self.height = client
        self.zoom = zoom
        if zoom == 1.0:
            self.origin = (0, 0)
        else:
            self.origin = (max(0, (self.width - zoomed(LAYOUT[0], zoom)) // 2),
                           max(0, (self.height - zoomed(LAYOUT[1], zoom)) // 2))

    def at(self, x: int, y: int) -> tuple[int, int]:
        """A designed place of the layout on the screen."""
        return (self.x + self.origin[0] + zoomed(x, self.zoom), self.y + self.origin[1] + zoomed(y, self.zoom))


def longest_run(picture: Picture, y: int, colour: tuple[int, int, int]) -> int:
    """The longest run of one colour in a row of the screen."""
    best = run = 0
    for x in range(picture.width):
        run = run + 1 if near(picture.pixel(x, y), colour, 4) else 0
        best = max(best, run)
    return best


def run(program_path: str, work: Path, checks: Checks) -> None:
    with XSession(screen=f"{SCREEN[0]}x{SCREEN[1]}x24", timeout=TIMEOUT) as session:
        session.reserve_bottom(TASKBAR)
        session.start_window_manager(["openbox", "--sm-disable"], log=work / "openbox.log")
        screen = Screen(session.display, TIMEOUT)
        program = session.launch([program_path, "--lang", "de"], log=work / "program-projector.log")
        window = session.wait_window(f"^{WINDOW_NAME}$", program, TIMEOUT)

        # Maximised by the program, framed by the window manager.
        deadline = time.monotonic() + TIMEOUT
        client = session.client_area(window)
        while client[1] + client[3] < SCREEN[1] - TASKBAR - 2 and time.monotonic() < deadline:
            time.sleep(0.2)
            client = session.client_area(window)
        x, y, width, height = client
        checks.report("maximised into the work area", x >= 0 and y > 0 and x + width <= SCREEN[0]
                      and y + height <= SCREEN[1] - TASKBAR and height > SCREEN[1] - TASKBAR - 60,
                      f"client area {width} x {height} at {x},{y}; taskbar {TASKBAR} px, title bar above")

        zoom = fit_zoom(width, height)
        layout = Layout(client, zoom)
        checks.report("starts zoomed to fit", zoom < 1.0, f"fit {zoom} for {width} x {height}")
        right, bottom = layout.at(*LAYOUT)
        checks.report("nothing cut off", right <= x + width and bottom <= y + height,
                      f"layout ends at {right},{bottom}, client area at {x + width},{y + height}")

        if not screen.wait_pixel(*layout.at(*PREPARED_AT), PLATE, 8):
            checks.report("preparation ends", False, f"no plate at {layout.at(*PREPARED_AT)}")
            screen.grab().save_png(work / "preparation.png")
            raise Abort
        screen.wait_still()
        screen.grab().save_png(work / "preparation.png")
        button = layout.at(*SIMULATION)
        checks.report("\"Simulation\" on screen", button[1] < y + height, f"its centre at {button}")

        before = screen.fingerprint()
        session.click(*button)
        screen.settle(before)
        picture = screen.grab()
        picture.save_png(work / "main.png")
        left, top = layout.at(TRACK_LEFT, 8)
        view_right, view_bottom = layout.at(TRACK_LEFT + TRACK_WIDTH, 708)
        markers = picture.count(left, top, view_right - left, view_bottom - top, is_blue)
        checks.report("a click on \"Simulation\" uncovers the view",
                      not near(picture.pixel(*layout.at(*PREPARED_AT)), PLATE, 8) and markers > 0,
                      f"{markers} blue marker pixels in the track view")

        def panel_width(stage: str) -> int:
            shot = screen.grab()
            shot.save_png(work / f"{stage}.png")
            return longest_run(shot, Layout(client, zoom).at(0, MODE_PANEL_PLAIN_ROW)[1], PANEL_FACE)

        shown = panel_width("start")
        checks.report("the panel's width at the start", abs(shown - zoomed(MODE_PANEL_FACE_WIDTH, zoom)) <= 2,
                      f"{shown} px at {zoom}")
        for keys, step in (("ctrl+plus", lambda z: min(s for s in STEPS if s > z + 1e-9)),
                           ("ctrl+minus", lambda z: max(s for s in STEPS if s < z - 1e-9)),
                           ("ctrl+minus", lambda z: max(s for s in STEPS if s < z - 1e-9)),
                           ("ctrl+equal", lambda z: min(s for s in STEPS if s > z + 1e-9))):
            zoom = step(zoom)
            before = screen.fingerprint()
            session.key(keys, window=window)
            screen.settle(before)
            shown = panel_width(f"{keys}-{zoom}")
            expected = zoomed(MODE_PANEL_FACE_WIDTH, zoom)
            checks.report(f"{keys} zooms to {zoom}", abs(shown - expected) <= 2,
                          f"the panel {shown} px wide, {expected} expected")
        checks.report("the program runs on", program.running(), "")
        session.request_close(window)
        checks.report("the close box ends it", program.wait_exit(TIMEOUT) == 0, "")


def main(argv: list[str]) -> int:
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--shots"):
        print(f"usage: {argv[0]} path/to/sirius-system [--shots DIR]", file=sys.stderr)
        return 2
    missing = missing_tools() + ([] if shutil.which("openbox") else ["openbox (openbox)"])
    if missing:
        print("FAIL: missing tools: " + ", ".join(missing), flush=True)
        return 1
    end_on_terminate()
    work = Path(argv[3]) if len(argv) == 4 else Path(tempfile.mkdtemp(prefix="sirius-projector."))
    work.mkdir(parents=True, exist_ok=True)
    return run_suite("projector test", run, argv[1], work, keep_work=len(argv) == 4)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
