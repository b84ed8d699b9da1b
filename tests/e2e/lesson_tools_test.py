#!/usr/bin/env python3
"""End-to-end test of the lesson tools in a real X window: goes to a year by
typing it (Ctrl+G, "1862,1", Return) and finds the year read-out and the time
window changed; draws a ruler with a real drag over the track view, sees it
on the screen, clears it with Escape and with a plain click, and finds the
view exactly as it was. Ends with "Ende" and exit code 0.

    python3 tests/e2e/lesson_tools_test.py path/to/sirius-system

Every check is reported by name, PASS or FAIL; on failure the screenshots and
the program's output are kept.
"""

from __future__ import annotations

import sys
import tempfile
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from screen import Picture, near  # noqa: E402
from tour import PLACES, Tour, TourError  # noqa: E402
from window_tour_test import Abort, Checks, run_suite  # noqa: E402
from xsession import XSession, end_on_terminate, missing_tools  # noqa: E402

TIMEOUT = 20

# The track view on the screen (the window lies at 0,0 without a window
# manager): its paint box at 8,8, 400 x 700, of which the panel shows 699 rows.
VIEW = (8, 8, 400, 699)
# The ruler's drag in the view, in screen pixels, and its colour (dark green).
DRAG_FROM = (108, 308)
DRAG_TO = (258, 408)
RULER = (0x00, 0x60, 0x30)


def view_pixels(picture: Picture) -> list:
    return list(picture.pixels(*VIEW))


def differing(a: list, b: list) -> int:
    return sum(1 for p, q in zip(a, b) if p != q)


class LessonTools:
    def __init__(self, session: XSession, tour: Tour, checks: Checks, shots: Path):
        self.session = session
        self.tour = tour
        self.checks = checks
        self.shots = shots

    def shot(self, name: str) -> Picture:
        picture = self.tour.screen.grab()
        self.shots.mkdir(parents=True, exist_ok=True)
        picture.save_png(self.shots / f"{name}.png")
        return picture

    def wait_dialog(self, present: bool) -> int | None:
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            dialogs = self.session.find_windows(name="^Gehe zu Jahr$")
            if bool(dialogs) == present:
                return dialogs[0] if dialogs else None
            time.sleep(0.1)
        return None

    def go_to_year_by_typing(self) -> None:
        before = self.tour.screen.grab()
        self.session.key("ctrl+g", window=self.tour.window)
        dialog = self.wait_dialog(True)
        if not self.checks.report("Ctrl+G opens 'Gehe zu Jahr'", dialog is not None, f"dialog window {dialog}"):
            raise Abort()
        # The read-out's year is offered selected: typing replaces it.
        self.session.xdotool("windowfocus", str(dialog), "type", "--delay", "40", "1862,1")
        self.session.key("Return", window=dialog)
        self.checks.report("Return takes the year and closes the dialog", self.wait_dialog(False) is None, "")
        self.tour.screen.wait_still()
        self.checks.text("year read-out", self.tour.read_edit("year", TIMEOUT), "1862,1")
        # The time windows' indicators have changed places: the earlier one
        # now looks as the later one did.
        after = self.shot("after-go-to-year")
        earlier, later = PLACES["window-1744"], PLACES["window-1894"]
        checked_look = before.pixel(*later)
        self.checks.report(
            "time window '1744 bis 1894' chosen",
            after.pixel(*earlier) == checked_look and after.pixel(*later) == before.pixel(*earlier)
            and checked_look != before.pixel(*earlier),
            f"indicators before {before.pixel(*earlier)} / {before.pixel(*later)}, "
            f"after {after.pixel(*earlier)} / {after.pixel(*later)}",
        )

    def drag_ruler(self) -> None:
        (x0, y0), (x1, y1) = DRAG_FROM, DRAG_TO
        moves = []
        for step in range(1, 6):
            moves += ["mousemove", str(x0 + (x1 - x0) * step // 5), str(y0 + (y1 - y0) * step // 5)]
        self.session.xdotool("mousemove", str(x0), str(y0), "mousedown", "1", *moves, "mouseup", "1")

    def ruler(self) -> None:
        self.session.xdotool("mousemove", "600", "900")  # the pointer away from the view
        self.tour.screen.wait_still()
        frame = view_pixels(self.shot("before-ruler"))

        before = self.tour.screen.fingerprint()
        self.drag_ruler()
        self.tour.screen.settle(before, TIMEOUT)
        with_ruler = self.shot("ruler")
        changed = differing(view_pixels(with_ruler), frame)
        self.checks.report("the ruler shows over the view", changed > 200, f"{changed} pixels changed")
        middle = ((DRAG_FROM[0] + DRAG_TO[0]) // 2, (DRAG_FROM[1] + DRAG_TO[1]) // 2)
        colour = with_ruler.pixel(*middle)
        self.checks.report("the ruler's line in its colour", near(colour, RULER, 90),
                           f"pixel {middle}: {colour}, expected near {RULER}")
        # The label beside the end point: a white box with dark text.
        label = with_ruler.count(DRAG_TO[0] + 10, DRAG_TO[1] + 10, 120, 40, lambda c: max(c) < 90)
        self.checks.report("the label's text beside the end point", label > 20, f"{label} dark pixels")

        before = self.tour.screen.fingerprint()
        self.session.key("Escape", window=self.tour.window)
        self.tour.screen.settle(before, TIMEOUT)
        changed = differing(view_pixels(self.shot("after-escape")), frame)
        self.checks.report("after Escape the view is exactly as before", changed == 0, f"{changed} pixels differ")

        before = self.tour.screen.fingerprint()
        self.drag_ruler()
        self.tour.screen.settle(before, TIMEOUT)
        before = self.tour.screen.fingerprint()
        self.session.click(300, 600)  # a plain click in the view
        self.tour.screen.settle(before, TIMEOUT)
        changed = differing(view_pixels(self.shot("after-click")), frame)
        self.checks.report("a plain click clears the ruler", changed == 0, f"{changed} pixels differ")


def run(program_path: str, work: Path, checks: Checks) -> None:
    with XSession(timeout=TIMEOUT) as session:
        program = session.launch([program_path, "--lang", "de"], log=work / "program.log",
                                 env={"LC_ALL": "de_DE.UTF-8"})
        tour = Tour(session, program, shots=work / "screenshots", timeout=TIMEOUT)
        try:
            tour.prepare()
        except TourError as error:
            checks.report("window ready", False, str(error))
            raise Abort() from error
        tools = LessonTools(session, tour, checks, work / "screenshots")
        tools.go_to_year_by_typing()
        tools.ruler()
        tour.end()
        code = program.wait_exit(TIMEOUT)
        checks.text("exit code after 'Ende'", "still running" if code is None else str(code), "0")


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print(f"usage: {argv[0]} path/to/sirius-system", file=sys.stderr)
        return 2
    missing = missing_tools()
    if missing:
        print("FAIL: missing tools: " + ", ".join(missing), flush=True)
        return 1
    end_on_terminate()
    work = Path(tempfile.mkdtemp(prefix="sirius-lesson."))
    return run_suite("lesson tools", run, argv[1], work)

if __name__ == "__main__":
    sys.exit(main(sys.argv))
