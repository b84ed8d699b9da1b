#!/usr/bin/python3
"""How many accessibility events the real program sends a screen reader: the
progress bar's value events while the program prepares the simulation, and
every event a second during a 10-s animation. A reader such as Orca handles
events one at a time; when more come than it can speak, its queue floods and
it falls silent.

    /usr/bin/python3 tests/accessibility/event_rate_test.py path/to/sirius-system

The program runs in a virtual X server with private buses; a listener for
every event type (as a reader that listens to everything) counts what
arrives, by type and by source. The figures are printed; the goals are checks,
those the program does not meet yet named in KNOWN_FAILING.
"""

from __future__ import annotations

import collections
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

# Run from the source tree: leave no __pycache__ behind in it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from atspi_session import AtspiSession, Event, Node, missing_tools, system_python_argv  # noqa: E402
from checks import Checks  # noqa: E402
from xsession import SessionError, XSession, end_on_terminate  # noqa: E402

WINDOW_NAME = "Bewegung des Sirius-Systems"
PROGRESS_BAR = "Vorbereitung der Simulation"
TIMEOUT = 60
# How long the animation runs while its events are counted.
RUN_SECONDS = 10.0

# The goals: a reader keeps up with one short summary every few seconds
# during a run, and with the progress bar's value every 10 %.
MOST_EVENTS_A_SECOND = 2.0
MOST_PROGRESS_EVENTS = 12

# Checks that fail against today's program, each with why. Take a name off
# once the program meets it: the check is strict from then on.
KNOWN_FAILING = {
    "run: at most 2 events a second":
        "the year, both separations and both views' descriptions are announced several times a second each"
        " (some 35 events a second)",
    "start: the progress bar sends at most 12 value events":
        "the progress bar announces every computed row (about 1,530 events)",
}

# Every event a reader can listen to: the listener's prefixes.
ALL_EVENTS = ("object:", "window:", "focus:")
VALUE_EVENTS = ("object:property-change:accessible-value", "object:value-changed")


def describe(event: Event) -> str:
    return f"{event.source_role} {event.source_name!r}"


def table(counter: collections.Counter, seconds: float, limit: int = 12) -> str:
    lines = [f"    {count:6d}  {count / seconds:6.1f}/s  {what}" for what, count in counter.most_common(limit)]
    if len(counter) > limit:
        rest = sum(count for _, count in counter.most_common()[limit:])
        lines.append(f"    {rest:6d}  {rest / seconds:6.1f}/s  ({len(counter) - limit} more)")
    return "\n".join(lines)


class Measurement:
    def __init__(self, atspi: AtspiSession, checks: Checks, program_path: str, work: Path):
        self.atspi = atspi
        self.checks = checks
        self.program_path = program_path
        self.work = work
        self.program = None
        self.window = None
        self.events = None

    def start_up(self) -> None:
        """The progress bar's value events from the program's start until
        "Simulation" is enabled: the listener is there before the program,
        as a reader is."""
        self.events = self.atspi.listen(*ALL_EVENTS)
        self.atspi.settle(0.2)
        self.program = self.atspi.launch([self.program_path, "--lang", "de"], log=self.work / "program.log",
                                         env={"LC_ALL": "de_DE.UTF-8"})
        launched = time.monotonic()
        self.window = self.atspi.wait_window(self.program, WINDOW_NAME)
        # Events from one program arrive in the order sent: once "Simulation"
        # is enabled, every value event of the preparation has arrived.
        ready = self.events.wait("object:state-changed:sensitive",
                                 lambda e: e.source_name == "Simulation" and e.detail1 == 1)
        values = [e for e in self.events.events[: self.events.events.index(ready)]
                  if e.type in VALUE_EVENTS and e.source_role == "progress bar"]
        span = values[-1].at - values[0].at if len(values) > 1 else 0.0
        before = self.events.events[: self.events.events.index(ready)]
        print(f"start: {len(values)} value events of the progress bar, arriving over {span:.2f} s;"
              f" {len(before)} events in all in the {ready.at - launched:.1f} s to 'Simulation' enabled, by type:\n"
              + table(collections.Counter(e.type for e in before), max(ready.at - launched, 1e-3)), flush=True)
        self.checks.report("start: the progress bar announces its progress", len(values) >= 2,
                           f"{len(values)} value events of {PROGRESS_BAR!r}")
        self.checks.report("start: the progress bar sends at most 12 value events", len(values) <= MOST_PROGRESS_EVENTS,
                           f"{len(values)} value events, goal at most {MOST_PROGRESS_EVENTS}")

    def node(self, role: str, name: str) -> Node:
        found = self.atspi.snapshot(self.window).find(role=role, name=name, where=Node.showing)
        if found is None:
            raise SessionError(f"no showing {role} {name!r}")
        return found

    def run(self) -> None:
        """START from the keyboard, RUN_SECONDS later Tab to "Stopp" and
        Space, as a reader's user does; every event the program sent in
        between is counted, over the time between the two key presses. The
        harness may take events in more slowly than they come on a busy
        machine, so which events belong to the run is told by the program's
        own events (they arrive in the order sent), not by when they arrive:
        all before the one that says the run has stopped (the time bar
        enabled again)."""
        simulation = self.atspi.wait_for(lambda: self.node("push button", "Simulation"), "'Simulation'")
        self.atspi.act(simulation, "Press")
        start = self.atspi.wait_for(lambda: self.node("push button", "START"), "'START' on show")
        self.atspi.focus(self.program, start)
        self.atspi.settle(0.3)
        self.events.clear()
        pressed = time.monotonic()
        self.atspi.xsession.key("space")
        first = self.events.wait("object:text-changed:insert", lambda e: e.source_name == "Jahreszahl")
        print(f"run: the first frame's year arrived {first.at - pressed:.2f} s after START was pressed", flush=True)
        # The events wait on the bus meanwhile: taking them in as they come
        # could keep the harness busy past the end of the run.
        time.sleep(max(0.0, pressed + RUN_SECONDS - time.monotonic()))
        stop_pressed = time.monotonic()
        self.atspi.xsession.key("Tab", "space")
        stopped = self.events.wait("object:state-changed:sensitive",
                                   lambda e: e.source_name == "Zeit" and e.detail1 == 1)
        print(f"run: its stop arrived {stopped.at - stop_pressed:.2f} s after Tab and Space were pressed",
              flush=True)
        during = self.events.events[: self.events.events.index(stopped)]
        seconds = stop_pressed - pressed
        rate = len(during) / seconds
        print(f"run: {len(during)} events in {seconds:.1f} s, {rate:.1f} a second; by type:\n"
              + table(collections.Counter(e.type for e in during), seconds)
              + "\n  by source:\n" + table(collections.Counter(describe(e) for e in during), seconds),
              flush=True)
        self.checks.report("run: the animation announces its progress", len(during) > 0, f"{len(during)} events")
        self.checks.report("run: at most 2 events a second", rate <= MOST_EVENTS_A_SECOND,
                           f"{rate:.1f} a second on average, goal at most {MOST_EVENTS_A_SECOND:g}")


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print(f"usage: {argv[0]} path/to/sirius-system", file=sys.stderr)
        return 2
    rerun = system_python_argv()
    if rerun is not None:
        # pyatspi is a Debian package of the system's Python.
        os.execv(rerun[0], rerun)
    missing = missing_tools()
    if missing:
        print("FAIL: missing: " + ", ".join(missing), flush=True)
        return 1
    end_on_terminate()
    started = time.monotonic()
    work = Path(tempfile.mkdtemp(prefix="sirius-event-rate."))
    checks = Checks(KNOWN_FAILING)
    completed = False
    try:
        with XSession(timeout=TIMEOUT) as xsession, AtspiSession(xsession, timeout=TIMEOUT) as atspi:
            measurement = Measurement(atspi, checks, argv[1], work)
            measurement.start_up()
            measurement.run()
        completed = True
    except SessionError as error:
        checks.report("session", False, str(error))
    finally:
        if not (completed and not checks.failed):
            log = work / "program.log"
            lines = log.read_text(errors="replace").splitlines() if log.exists() else []
            if lines:
                print(f"--- {log} (last lines)\n" + "\n".join(lines[-20:]), flush=True)
        shutil.rmtree(work, ignore_errors=True)
    return checks.summary("event rate test", completed, time.monotonic() - started)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
