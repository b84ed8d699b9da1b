#!/usr/bin/python3
"""A lesson with the real screen reader: Debian's Orca listens to the real
program in a virtual X server (with a window manager, as on a desktop), and
everything it says is written down (orca_session.py). The test does what a
blind student does, from the keyboard: waits for the window, enters the
simulation, reads the time bar, goes to the year 1862,1 with "Gehe zu Jahr",
starts an animation and stops it with Tab and Space, jumps to a periastron
with "Springe zu" and reads the graph there. After each step it checks what
Orca said, and prints it.

    /usr/bin/python3 tests/accessibility/orca_lesson_test.py path/to/sirius-system

Figures printed: the delay from the window's appearance to Orca's first words,
and from Tab during the run to Orca's "Stopp". The checks the program does not
pass yet are named in KNOWN_FAILING, each with why; they are still made and
reported. On failure Orca's whole transcript and the program's output are
printed.
"""

from __future__ import annotations

import os
import re
import shutil
import sys
import tempfile
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from atspi_session import AtspiSession, Node, key_binding, missing_tools, system_python_argv  # noqa: E402
from checks import Checks  # noqa: E402
from orca_session import OrcaSession, Utterance  # noqa: E402
from orca_session import missing_tools as orca_missing_tools  # noqa: E402
from xsession import SessionError, XSession, end_on_terminate  # noqa: E402

WINDOW_NAME = "Bewegung des Sirius-Systems"
GRAPH_WINDOW = "Verlauf – Bewegung des Sirius-Systems"
YEAR_READOUT = "Jahreszahl"
TIME_BAR = "Zeit"
LESSON_YEAR = "1862,1"

# How long Orca may take to say what follows an action: the step's time-out
# (Orca is not flooded), and the time-out after a flood of events (the start,
# a run), when Orca works through its queue first.
STEP_TIMEOUT = 20
CATCH_UP_TIMEOUT = 240
# Once Orca has answered an action, how long what is checked may follow it.
GRACE = 1.5
# During a run: how long it goes before Tab, and how long to wait for "Stopp"
# to have a figure when Orca is late (the goal is 1 s).
RUN_BEFORE_TAB = 2.0
STOPP_GOAL = 1.0
STOPP_WAIT = 15.0

# Checks that fail against today's program, each with why. Take a name off
# once the program passes it: the check is strict from then on.
KNOWN_FAILING = {
    "time bar: Orca speaks the year":
        "the time bar's value is its step number: Orca says 'Zeit scroll bar 1'",
    "time bar: Right speaks the new year":
        "Orca speaks the new step number ('2')",
    "Gehe zu Jahr: the new time is spoken":
        "nothing says where the program went; Orca says 'Zeit scroll bar 1183'",
    "run: Orca speaks the focus on 'Stopp' within 1 s":
        "the run's events (some 35 a second) flood Orca's queue and it falls silent",
    "stop: Orca says where the animation stopped":
        "nothing says 'Angehalten bei Jahr …' when a run stops",
    "graph: Orca speaks the year and the values at the cursor":
        "the graph has a fixed description of its curves, no values",
    "graph: Right speaks the next year and its values":
        "Right moves the cursor silently",
}


class Abort(Exception):
    """The lesson cannot go on."""


def spoken_text(utterances: list[Utterance]) -> str:
    return " | ".join(u.text for u in utterances if u.kind == "speak") or "nothing"


def year_pattern(year: str) -> str:
    """A year as the read-out writes it, as a word (1862,1 but not 1862,15)."""
    return r"(?<![\d,.])" + re.escape(year) + r"(?![\d])"


class Lesson:
    def __init__(self, atspi: AtspiSession, orca: OrcaSession, checks: Checks, program_path: str, work: Path):
        self.atspi = atspi
        self.x = atspi.xsession
        self.orca = orca
        self.checks = checks
        self.program_path = program_path
        self.work = work
        self.program = None
        self.window = None
        self._tree: Node | None = None
        self.figures: dict[str, str] = {}

    # --- helpers ----------------------------------------------------------------------

    def step(self, title: str) -> float:
        """A new step, once Orca has finished with the last one: it has
        said nothing for GRACE (or it is still talking after STEP_TIMEOUT, and
        the step goes on). Returns the moment it begins."""
        self.orca.wait_until(lambda: self.orca.mark() - self.last_words() >= GRACE, STEP_TIMEOUT)
        print(f"--- {title}", flush=True)
        return self.orca.mark()

    def last_words(self) -> float:
        said = self.orca.utterances()
        return said[-1].at if said else 0.0

    def said(self, since: float, what: str = "Orca said") -> None:
        print(f"    {what}: {spoken_text(self.orca.spoken(since))}", flush=True)

    def expect(self, name: str, pattern: str, after: float, timeout: float = STEP_TIMEOUT) -> Utterance:
        """A check that Orca says something matching (not the echo of a key);
        the lesson cannot go on without it."""
        try:
            found = self.orca.wait_for(pattern, after, timeout, kinds=("speak",))
        except SessionError as error:
            self.checks.report(name, False, str(error))
            raise Abort() from error
        self.checks.report(name, True, f"{found.text!r}, {found.at - after:.2f} s after")
        return found

    def answer(self, after: float, timeout: float = STEP_TIMEOUT) -> Utterance | None:
        """Orca's first words after an action (not the echo of its key), or
        None when it says nothing within the timeout."""
        return self.orca.wait_for_or_none(r"\S", after, timeout, kinds=("speak",))

    def heard(self, pattern: str, after: float, answer: Utterance | None) -> Utterance | None:
        """What matches among Orca's words after an action: once it has
        answered, until it has said nothing more for GRACE (at most
        STEP_TIMEOUT)."""
        if answer is None:
            return self.orca.find(pattern, after, kinds=("speak",))

        def probe():
            found = self.orca.find(pattern, after, kinds=("speak",))
            if found is not None:
                return found
            return "quiet" if time.monotonic() - max(answer.at, self.last_words()) >= GRACE else None

        found = self.orca.wait_until(probe, STEP_TIMEOUT)
        return found if isinstance(found, Utterance) else None

    def node(self, role: str, name: str, fresh: bool = False, showing: bool = True) -> Node:
        """A node of the main window (a showing one unless told). The
        window's widgets live as long as the program: looked up in the last
        tree read, then read again."""
        if fresh or self._tree is None:
            self._tree = self.atspi.snapshot(self.window)
        found = self._tree.find(role=role, name=name, where=Node.showing if showing else None)
        if found is None and not fresh:
            return self.node(role, name, True, showing)
        if found is None:
            raise SessionError(f"no showing {role} {name!r} in the window")
        return self.atspi.refresh(found)

    def readout(self) -> str | None:
        return self.node("text", YEAR_READOUT).text

    def wait_node(self, role: str, name: str, holds, what: str, timeout: float = STEP_TIMEOUT) -> Node:
        return self.atspi.wait_for(lambda: (lambda n: n if holds(n) else None)(self.node(role, name)), what, timeout)

    # --- the lesson ---------------------------------------------------------------------

    def start(self) -> None:
        """The program starts; Orca names its window and the control with the
        focus. The time from the window's appearance to Orca's first words is
        printed."""
        mark = self.step("start")
        events = self.atspi.listen("object:state-changed:sensitive")
        self.program = self.atspi.launch([self.program_path, "--lang", "de"], log=self.work / "program.log",
                                         env={"LC_ALL": "de_DE.UTF-8"})
        self.x.wait_window(f"^{WINDOW_NAME}$", self.program, STEP_TIMEOUT)
        appeared = self.orca.mark()
        print(f"    the window appeared {appeared - mark:.1f} s after the start", flush=True)
        first = self.orca.wait_for(r"\S", appeared, CATCH_UP_TIMEOUT, "its first words", kinds=("speak",))
        self.figures["first words after the window appeared"] = f"{first.at - appeared:.1f} s ({first.text!r})"
        print(f"    Orca's first words {first.at - appeared:.1f} s after the window appeared: {first.text!r}",
              flush=True)
        self.expect("start: Orca names the window", re.escape(WINDOW_NAME), appeared, CATCH_UP_TIMEOUT)
        self.window = self.atspi.wait_window(self.program, WINDOW_NAME, CATCH_UP_TIMEOUT)
        # Once the preparation is done, "Simulation" is enabled.
        events.wait("object:state-changed:sensitive", lambda e: e.source_name == "Simulation" and e.detail1 == 1,
                    CATCH_UP_TIMEOUT)
        self.said(mark)

    def enter_simulation(self) -> None:
        mark = self.step("'Simulation' from the keyboard")
        self.atspi.focus(self.program, self.node("push button", "Simulation", fresh=True))
        self.expect("'Simulation': Orca names the button", r"\bSimulation push button\b", mark, CATCH_UP_TIMEOUT)
        pressed = self.orca.mark()
        self.x.key("space")
        self.atspi.wait_for(lambda: not self.node("filler", "Information", showing=False).showing() or None,
                            "the information screen hidden", STEP_TIMEOUT)
        # The focus goes to the first control of the simulation.
        self.expect("'Simulation': Orca speaks the control with the focus", r"\bradio button\b", pressed)
        self.said(mark)

    def read_time_bar(self) -> None:
        """The time bar focused, then read with Orca's "where am I"
        (KP_Enter), then one step with Right."""
        mark = self.step("the time bar")
        year = self.readout()
        self.atspi.focus(self.program, self.node("scroll bar", TIME_BAR))
        self.expect("time bar: Orca names it", rf"\b{TIME_BAR}\b.*\bscroll bar\b", mark)
        asked = self.orca.mark()
        self.x.key("KP_Enter")
        self.expect("time bar: 'where am I' reads it", rf"\b{TIME_BAR}\b", asked)
        found = self.orca.find(year_pattern(year), mark, kinds=("speak",))
        self.checks.report("time bar: Orca speaks the year", found is not None,
                           f"expected {year!r}, Orca said {spoken_text(self.orca.spoken(mark))}")
        self.said(mark)

        mark = self.step("Right on the time bar")
        self.x.key("Right")
        year = self.wait_node("text", YEAR_READOUT, lambda n: n.text != year, "the next year").text
        found = self.heard(year_pattern(year), mark, self.answer(mark))
        self.checks.report("time bar: Right speaks the new year", found is not None,
                           f"expected {year!r}, Orca said {spoken_text(self.orca.spoken(mark))}")
        self.said(mark)

    def go_to_year(self) -> None:
        """Ctrl+G, the year typed, Return."""
        mark = self.step(f"'Gehe zu Jahr' {LESSON_YEAR}")
        self.x.key("ctrl+g")
        self.expect("Gehe zu Jahr: Orca announces the dialog", r"\bGehe zu Jahr dialog\b", mark)
        self.expect("Gehe zu Jahr: Orca reads the year field", r"\bJahr von .* bis .*\btext\b", mark)
        self.x.xdotool("type", "--delay", "40", LESSON_YEAR)
        typed = self.orca.mark()
        self.x.key("Return")
        self.atspi.wait_for(lambda: self.readout() == LESSON_YEAR or None, f"the read-out at {LESSON_YEAR}",
                            STEP_TIMEOUT)
        self.checks.report(f"Gehe zu Jahr: the program is at {LESSON_YEAR}", True, "the year read-out shows it")
        # The focus comes back to the time bar.
        back = self.expect("Gehe zu Jahr: Orca is back on the time bar", rf"\b{TIME_BAR}\b", typed)
        found = self.heard(year_pattern(LESSON_YEAR), typed, back)
        self.checks.report("Gehe zu Jahr: the new time is spoken", found is not None,
                           f"expected {LESSON_YEAR!r}, Orca said {spoken_text(self.orca.spoken(typed))}")
        self.said(mark)

    def run_and_stop(self) -> None:
        """START, then during the run Tab to "Stopp" and Space: Orca should
        speak the focus at once; when the run stops, where it stopped."""
        mark = self.step("START")
        self.atspi.focus(self.program, self.node("push button", "START"))
        self.expect("START: Orca names the button", r"\bSTART push button\b", mark)
        before = self.readout()
        self.x.key("space")
        self.atspi.wait_for(lambda: self.readout() != before or None, "the animation under way", STEP_TIMEOUT)
        self.said(mark)

        # The student listens to the run for a moment, then moves on.
        deadline = time.monotonic() + RUN_BEFORE_TAB
        while time.monotonic() < deadline:
            self.atspi.pump(deadline - time.monotonic())
            time.sleep(0.02)
        mark = self.step("Tab to 'Stopp' during the run")
        self.x.key("Tab")
        stop = self.wait_node("push button", "Stopp", lambda n: "focused" in n.states, "the focus on 'Stopp'")
        self.checks.report("run: Tab moves the focus to 'Stopp'", True, "'Stopp' has the focus")
        spoken = self.orca.wait_for_or_none(r"\bStopp\b", mark, STOPP_WAIT, kinds=("speak",))
        delay = spoken.at - mark if spoken is not None else None
        shown = f"{delay:.2f} s" if delay is not None else f"not within {STOPP_WAIT:g} s"
        self.figures["'Stopp' spoken after Tab during a run"] = shown
        self.checks.report("run: Orca speaks the focus on 'Stopp' within 1 s",
                           delay is not None and delay <= STOPP_GOAL, f"Orca said it after {shown}")
        self.said(mark)

        mark = self.step("Space on 'Stopp'")
        self.x.key("space")
        self.wait_node("scroll bar", TIME_BAR, lambda n: "sensitive" in n.states, "the time bar enabled again")
        year = self.readout()
        self.checks.report("stop: the animation stops", year != before, f"stopped at {year!r}")
        # Orca works through what the run left in its queue before it answers.
        answer = self.answer(mark, CATCH_UP_TIMEOUT)
        if answer is not None:
            print(f"    Orca's first words {answer.at - mark:.1f} s after the stop", flush=True)
            self.figures["first words after the stop"] = f"{answer.at - mark:.1f} s ({answer.text!r})"
        found = self.heard(r"\bAngehalten bei Jahr " + year_pattern(year), mark, answer)
        self.checks.report("stop: Orca says where the animation stopped", found is not None,
                           f"expected 'Angehalten bei Jahr {year}', Orca said {spoken_text(self.orca.spoken(mark))}")
        # Orca has caught up once it answers "where am I" (the focus lies
        # wherever the stop left it).
        asked = self.orca.mark()
        self.x.key("KP_Enter")
        self.expect("stop: Orca answers 'where am I'", r"\S", asked, CATCH_UP_TIMEOUT)
        self.said(mark)

    def jump_to_periastron(self) -> str:
        """Shift+F10, "Springe zu" (its letter, p), the periastron nearest the
        year on show (by its key). Returns its year."""
        mark = self.step("'Springe zu' a periastron")
        self.atspi.focus(self.program, self.node("scroll bar", TIME_BAR))
        menus = self.atspi.listen("object:state-changed:showing")
        self.atspi.settle()
        self.x.key("shift+F10")
        menus.wait("object:state-changed:showing", lambda e: e.source_role == "popup menu" and e.detail1 == 1)
        self.expect("menu: Orca reads its first entry", r"\bBild kopieren\b", mark)
        menus.clear()
        opened = self.orca.mark()
        self.x.key("p")
        submenu = menus.wait("object:state-changed:showing",
                             lambda e: e.source_role == "popup menu" and e.detail1 == 1).source
        self.expect("Springe zu: Orca reads its first entry", r"\bPeriastron\b", opened)
        # The entries name the event, then its year: "7  Periastron\t1844,2".
        entries = []
        for item in self.atspi.snapshot(submenu, 1).children:
            match = re.search(r"\bPeriastron\s+(\d{4},\d)$", item.name)
            if match:
                entries.append((match.group(1), key_binding(item.accessible)))
        if not entries:
            self.checks.report("Springe zu: lists the periastra", False, "no entry 'Periastron'")
            raise Abort()
        here = float(LESSON_YEAR.replace(",", "."))
        year, binding = min(entries, key=lambda entry: abs(float(entry[0].replace(",", ".")) - here))
        self.x.key(binding.split("+")[-1])
        self.atspi.wait_for(lambda: self.readout() == year or None, f"the read-out at {year}", STEP_TIMEOUT)
        self.checks.report("Springe zu: the program is at the periastron", True, f"the read-out shows {year!r}")
        self.said(mark)
        return year

    def read_graph(self, year: str) -> None:
        """Ctrl+D opens the graph with the focus on its curves; Orca should
        read the year at the cursor and the values there, then those of the
        next year after Right."""
        mark = self.step(f"the graph at the periastron of {year}")
        self.x.key("ctrl+d")
        window = self.expect("graph: Orca announces its window", re.escape(GRAPH_WINDOW), mark)
        named = self.expect("graph: Orca names the curves", r"\bVerlauf über die Zeit\b", mark)
        found = self.heard(year_pattern(year), window.at, named)
        self.checks.report("graph: Orca speaks the year and the values at the cursor", found is not None,
                           f"expected {year!r} with its values, Orca said {spoken_text(self.orca.spoken(mark))}")
        self.said(mark)

        mark = self.step("Right in the graph")
        self.x.key("Right")
        year = self.wait_node("text", YEAR_READOUT, lambda n: n.text != year, "the next year").text
        found = self.heard(year_pattern(year), mark, self.answer(mark, STEP_TIMEOUT / 2))
        self.checks.report("graph: Right speaks the next year and its values", found is not None,
                           f"expected {year!r} with its values, Orca said {spoken_text(self.orca.spoken(mark))}")
        self.said(mark)


def run(program_path: str, work: Path, checks: Checks) -> dict[str, str]:
    # Calls to the program fail after a quarter of the session's timeout: it
    # answers none while it computes its table.
    with XSession(timeout=STEP_TIMEOUT) as x, AtspiSession(x, timeout=60) as atspi:
        # A window manager gives new windows the focus, as on a desktop:
        # Orca follows the active window.
        manager_home = work / "window-manager"
        manager_home.mkdir()
        x.start_window_manager(["openbox", "--sm-disable"], log=work / "openbox.log",
                               env={"HOME": str(manager_home), "XDG_CONFIG_HOME": str(manager_home / ".config"),
                                    "XDG_CACHE_HOME": str(manager_home / ".cache")})
        with OrcaSession(atspi, work, timeout=STEP_TIMEOUT * 3) as orca:
            lesson = Lesson(atspi, orca, checks, program_path, work)
            try:
                lesson.start()
                lesson.enter_simulation()
                lesson.read_time_bar()
                lesson.go_to_year()
                lesson.run_and_stop()
                year = lesson.jump_to_periastron()
                lesson.read_graph(year)
            finally:
                print_figures(lesson.figures)
                if checks.failed or sys.exc_info()[0] is not None:
                    print("--- what Orca said, in seconds from its start", flush=True)
                    for u in orca.utterances():
                        print(f"  {u.at - orca.started_at:7.2f}  {u}", flush=True)
    return lesson.figures


def print_figures(figures: dict[str, str]) -> None:
    if figures:
        print("--- figures")
        for what, value in figures.items():
            print(f"    {what}: {value}", flush=True)


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print(f"usage: {argv[0]} path/to/sirius-system", file=sys.stderr)
        return 2
    rerun = system_python_argv()
    if rerun is not None:
        # pyatspi and Orca's modules are Debian packages of the system's Python.
        os.execv(rerun[0], rerun)
    missing = missing_tools() + orca_missing_tools() + ([] if shutil.which("openbox") else ["openbox (openbox)"])
    if missing:
        print("FAIL: missing: " + ", ".join(missing), flush=True)
        return 1
    end_on_terminate()
    started = time.monotonic()
    work = Path(tempfile.mkdtemp(prefix="sirius-orca-lesson."))
    checks = Checks(KNOWN_FAILING)
    completed = False
    try:
        run(argv[1], work, checks)
        completed = True
    except Abort:
        pass
    except SessionError as error:
        checks.report("session", False, str(error))
    finally:
        if not (completed and not checks.failed):
            for name in ("program.log", "orca.log"):
                log = work / name
                lines = log.read_text(errors="replace").splitlines() if log.exists() else []
                if lines:
                    print(f"--- {name} (last lines)\n" + "\n".join(lines[-20:]), flush=True)
        shutil.rmtree(work, ignore_errors=True)
    return checks.summary("Orca lesson test", completed, time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
