#!/usr/bin/python3
"""What a screen reader finds in the real program: starts it in a virtual X
server with a private D-Bus session and AT-SPI bus, reads its accessibility
tree as Orca does, and checks what a blind student depends on: the window's
name, the read-outs' text (whole, and answered at its end), the radio
buttons' checked state, names without padding, the information picture's
text, the sky view's description, the announcements of a time step and of an
animation (a few a second, the last one always), the right-click menu with its
shortcuts, and Shift+F10 on the focused sky view.

    /usr/bin/python3 tests/accessibility/accessibility_test.py path/to/sirius-system

Every check is reported by name, PASS or FAIL, with the expected and the
actual value. Checks of what the program does not offer yet are reported apart
as KNOWN MISSING and do not fail the test; one that passes is reported as
NOW PASSING, the sign to make it an ordinary check. On failure the tree as read
and the program's output are printed.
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

from atspi_session import (  # noqa: E402
    AtspiSession,
    Node,
    attribute_run,
    key_binding,
    missing_tools,
    system_python_argv,
    text_at,
)
from xsession import SessionError, XSession, end_on_terminate  # noqa: E402

WINDOW_NAME = "Bewegung des Sirius-Systems"
TIMEOUT = 20
# How long a check of something known to be missing waits for it.
MISSING_TIMEOUT = 2

COUPLED = "Gekoppelte Bewegung  (Sirius A+B )"
PROPER_MOTION = "Lineare Eigenbewegung ( Sirius-System)"

# The radio buttons of each group (a panel, by its name), in order.
RADIO_GROUPS = {
    "Simulation": (COUPLED, "Ellipsen  ( Sirius A+B ) ohne Eigenbewegung", PROPER_MOTION),
    "Zeit": ("1744 bis 1894", "1894 bis 2044"),
    "Darstellung der Bahnellipsen": ("ohne Bahnkurven", "mit Bahnkurven", "mit Koordinatensystem"),
    "Bahnkurven": ("ohne Bahnkurve", "mit Bahnkurven", "mit Schwerpunkt"),
    "Darstellung": ("Sirius A", "Sirius A + B"),
}
# The one checked in each group at start.
CHECKED_AT_START = {
    "Simulation": PROPER_MOTION,
    "Zeit": "1894 bis 2044",
    "Darstellung der Bahnellipsen": "ohne Bahnkurven",
    "Bahnkurven": "ohne Bahnkurve",
    "Darstellung": "Sirius A",
}

YEAR_READOUT = "Jahreszahl"
TIME_BAR = "Zeit"
SKY_VIEW = "Sirius am Himmel"
INFORMATION_PICTURE = "Die Dynamik des Sirius-Systems"

# The right-click menu of the views, with the shortcut each entry announces
# (the video export, "Beschriftung" and the submenu "Springe zu" have none;
# they announce their letters).
MENU_SHORTCUTS = {"Bild kopieren": "Ctrl+C", "Bild speichern …": "Ctrl+S", "Video exportieren …": "Alt+i",
                  "Drucken …": "Ctrl+P", "Daten exportieren …": "Ctrl+E", "Beschriftung": "Alt+B",
                  "Verlauf …": "Ctrl+D", "Gehe zu Jahr …": "Ctrl+G", "Springe zu": "Alt+p"}
# After them, the submenus of the window's zoom and of the language.
MENU_SUBMENUS = ("Größe", "Sprache")

# The language switched from the keyboard menu: the letters of "Sprache" and
# "English" (then "Language" and "Deutsch"), the window's name, the sky
# view's and the information picture's names, and a word of the picture's
# text in the language chosen.
LANGUAGE_ROUNDS = (
    (("a", "e"), "Motion of the Sirius System", "Sirius in the sky", "The Dynamics of the Sirius System", " the "),
    (("l", "d"), "Bewegung des Sirius-Systems", SKY_VIEW, INFORMATION_PICTURE, " der "),
)

# Read-outs at start: (name, German text, English text). The separations are
# those of the first row, 1894.3.
READOUTS = (
    (YEAR_READOUT, "1894,3", "1894.3"),
    ("Abstand scheinbar (am Himmel) in Bogensekunden", "2,8644", "2.8644"),
    ("Abstand wirklich (im Weltraum) in Bogensekunden", "3,0626", "3.0626"),
)

# Padding: spaces at either end of a name, or a run of them inside, which a
# reader speaks as pauses or "space space".
PADDING = re.compile(r"^\s|\s$|\s{2,}")


class Abort(Exception):
    """The test cannot go on."""


class Checks:
    """Named checks, each reported as it is made. A known-missing check
    reports without failing."""

    def __init__(self):
        self.passed = 0
        self.failed: list[str] = []
        self.missing: list[str] = []
        self.now_passing: list[str] = []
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

    def known_missing(self, name: str, ok: bool, detail: str) -> bool:
        label = f"{self.context}: {name}" if self.context else name
        if ok:
            self.now_passing.append(label)
            print(f"NOW PASSING (known missing until now): {label}: {detail}", flush=True)
        else:
            self.missing.append(label)
            print(f"KNOWN MISSING: {label}: {detail}", flush=True)
        return ok

    def text(self, name: str, actual: str | None, expected: str) -> bool:
        shown = "nothing" if actual is None else repr(actual)
        return self.report(name, actual == expected, f"expected {expected!r}, got {shown}")


def collapsed(name: str) -> str:
    """A name with its runs of spaces made one and its ends trimmed."""
    return " ".join(name.split())


def shown(value) -> str:
    return "nothing" if value is None else repr(value)


class ProgramRun:
    """One start of the program, with its window read through AT-SPI."""

    def __init__(self, atspi: AtspiSession, checks: Checks, program_path: str, log: Path, locale: str):
        self.atspi = atspi
        self.checks = checks
        # The language is chosen on the command line: from the environment it
        # would follow LANGUAGE, which a developer's desktop may set to English.
        self.program = atspi.launch([program_path, "--lang", "de"], log=log, env={"LC_ALL": locale})
        self.window = None
        self._tree: Node | None = None

    def wait_window(self) -> None:
        try:
            self.window = self.atspi.wait_window(self.program, WINDOW_NAME)
        except SessionError as error:
            self.checks.report("window's name", False, f"expected a showing window {WINDOW_NAME!r}: {error}")
            raise Abort() from error
        self.checks.report("window's name", True, f"a showing window {WINDOW_NAME!r}")

    def tree(self) -> Node:
        """The whole window, read now."""
        self._tree = self.atspi.snapshot(self.window)
        return self._tree

    def node(self, role: str, name: str) -> Node:
        """A node of the window, read now. The window's widgets live as long
        as the program, so it is looked up in the last tree read: reading the
        whole tree costs hundreds of calls to the program. Names match with
        their spaces collapsed."""
        found = (self._tree or self.tree()).find(role=role, where=lambda n: collapsed(n.name) == collapsed(name))
        if found is None:
            self.checks.report(f"{role} {name!r} in the tree", False, "not found")
            raise Abort()
        return self.atspi.refresh(found)

    def wait_until(self, node: Node, holds, what: str, timeout: float = TIMEOUT) -> Node:
        """The node read again until `holds(node)`; after the timeout the node
        as last read (the caller reports what it shows)."""
        last = node

        def probe():
            nonlocal last
            last = self.atspi.refresh(node)
            return holds(last)

        try:
            self.atspi.wait_for(probe, what, timeout)
        except SessionError:
            pass
        return last

    def wait_text(self, name: str, expected: str, timeout: float = TIMEOUT) -> str | None:
        """The text of the text node `name` once it is `expected`, or what it
        was when the time ran out."""
        node = self.node("text", name)
        return self.wait_until(node, lambda n: n.text == expected, f"text {expected!r} in {name!r}", timeout).text

    def readouts(self, german: bool) -> None:
        for name, de, en in READOUTS:
            expected = de if german else en
            self.checks.text(f"read-out {name!r} exposes its text", self.wait_text(name, expected), expected)

    def enter_simulation(self) -> None:
        """"Simulation" pressed as a reader's user presses it, after the
        preparation; the information screen then hides."""
        button = self.atspi.wait_for(
            lambda: self.tree().find(role="push button", name="Simulation", where=Node.showing),
            "showing 'Simulation' button",
        )
        information = self.node("filler", "Information")
        self.atspi.act(button, "Press")
        if self.wait_until(information, lambda n: not n.showing(), "information screen hidden").showing():
            self.checks.report("'Simulation' hides the information screen", False, "still showing")
            raise Abort()

    def radio_buttons(self, expected_checked: dict[str, str]) -> None:
        """Every radio button has its role, and reports `checked` exactly when
        it is its group's checked one. (Names are compared with their spaces
        collapsed: taking out the padding must not fail this check.)"""
        tree = self.tree()
        for group_name, names in RADIO_GROUPS.items():
            group = tree.find(where=lambda n: n.name == group_name and n.role != "label" and n.children)
            if group is None:
                self.checks.report(f"radio group {group_name!r}", False, "no panel of that name")
                continue
            children = {collapsed(c.name): c for c in group.children}
            found = [(name, children.get(collapsed(name))) for name in names]
            expected = [(name, "radio button", name == expected_checked[group_name]) for name in names]
            actual = [
                (name, node.role if node else "missing", node is not None and "checked" in node.states)
                for name, node in found
            ]
            self.checks.report(
                f"radio group {group_name!r}: roles and checked state",
                actual == expected,
                f"expected only {expected_checked[group_name]!r} checked, got (name, role, checked) {actual}",
            )

    def choose_mode(self) -> None:
        """Checking another mode moves the checked state, and the reader hears
        of both changes."""
        events = self.atspi.listen("object:state-changed:checked")
        self.atspi.settle()
        button = self.node("radio button", COUPLED)
        self.atspi.act(button, "Toggle")
        for name, value in ((COUPLED, 1), (PROPER_MOTION, 0)):
            try:
                events.wait("object:state-changed:checked",
                            lambda e: collapsed(e.source_name) == collapsed(name) and e.detail1 == value)
                self.checks.report(f"event: {name!r} {'checked' if value else 'unchecked'}", True, "announced")
            except SessionError as error:
                self.checks.report(f"event: {name!r} {'checked' if value else 'unchecked'}", False, str(error))
        self.radio_buttons({**CHECKED_AT_START, "Simulation": COUPLED})

    def time_step(self) -> None:
        """A key on the time bar: the year read-out and the bar announce the
        new value; the sky view should describe the new year."""
        bar = self.node("scroll bar", TIME_BAR)
        try:
            self.atspi.focus(self.program, bar)
        except SessionError as error:
            self.checks.report("time bar takes the focus", False, str(error))
            return
        events = self.atspi.listen(
            "object:text-changed:insert",
            "object:property-change:accessible-value",
            "object:property-change:accessible-description",
        )
        self.atspi.settle()
        self.atspi.xsession.key("Right")
        self.checks.text("year read-out after Right", self.wait_text(YEAR_READOUT, "1894,4"), "1894,4")
        for name, kind, where in (
            ("event: year read-out's new text", "object:text-changed:insert",
             lambda e: e.source_name == YEAR_READOUT and e.data == "1894,4"),
            ("event: time bar's new value", "object:property-change:accessible-value",
             lambda e: e.source_name == TIME_BAR),
        ):
            try:
                event = events.wait(kind, where)
                self.checks.report(name, True, str(event))
            except SessionError as error:
                self.checks.report(name, False, f"{error}; got {[str(e) for e in events.events]}")
        self.sky_description("after Right", "1894,4")
        # A reader keeps what it has read until the program says it changed.
        try:
            events.wait("object:property-change:accessible-description",
                        lambda e: e.source_name == SKY_VIEW, MISSING_TIMEOUT)
            ok = True
        except SessionError:
            ok = False
        self.checks.report("event: sky view's description changed after Right", ok,
                                  "announced" if ok else "no description change announced")

    def animation_announcements(self) -> None:
        """During an animation the year read-out changes with every frame, far
        more often than a reader can speak; it is announced a few times a
        second, and the year where the animation stops is announced last."""
        start = self.tree().find(role="push button", name="START", where=Node.showing)
        stop = self.node("push button", "Stopp")
        if start is None:
            self.checks.report("START on show", False, "not found")
            return
        events = self.atspi.listen("object:text-changed:insert")
        self.atspi.settle()
        # Both places are read before the run: during it a call waits behind
        # the events that keep coming, and on a busy machine the harness
        # takes them in more slowly than they come, so its answer never comes.
        x, y, width, height = start.accessible.queryComponent().getExtents(0)
        stop_x, stop_y, stop_width, stop_height = stop.accessible.queryComponent().getExtents(0)
        began = time.monotonic()
        self.atspi.xsession.click(x + width // 2, y + height // 2)
        self.atspi.settle(2.0)
        self.atspi.xsession.click(stop_x + stop_width // 2, stop_y + stop_height // 2)
        self.atspi.settle(1.0)
        seconds = time.monotonic() - began
        years = [e.data for e in events.matching("object:text-changed:insert",
                                                 lambda e: e.source_name == YEAR_READOUT)]
        # One every 300 ms at most, and a few at the edges of the time measured
        # here; unthrottled, it would be some 150 a second.
        most = int(seconds / 0.3) + 4
        self.checks.report("animation: the year is announced a few times a second",
                           2 <= len(years) <= most, f"{len(years)} announcements in {seconds:.1f} s, expected 2 to {most}")
        on_show = self.node("text", YEAR_READOUT).text
        self.checks.report("animation: the last year announced is the year shown",
                           bool(years) and years[-1] == on_show,
                           f"last announced {shown(years[-1] if years else None)}, shown {on_show!r}")

    # --- descriptions, text, names and the keyboard menu ---------------------------------

    def sky_description(self, when: str, year: str) -> None:
        view = self.wait_until(self.node("filler", SKY_VIEW), lambda n: year in n.description,
                               "year in the sky view's description", MISSING_TIMEOUT)
        self.checks.report(f"sky view's description holds the year {when}", year in view.description,
                                  f"expected {year!r} in it, got {view.description!r}")

    def information_text(self) -> None:
        text = self.node("label", INFORMATION_PICTURE).text
        words = ("Bessel", "1,34")
        ok = text is not None and all(word in text for word in words)
        self.checks.report(
            "information picture exposes its text",
            ok,
            f"expected {words} in the Text of {INFORMATION_PICTURE!r}, got "
            + (shown(text) if text is None or len(text) < 60 else repr(text[:57] + "...")),
        )

    def padding(self) -> None:
        padded = sorted({node.name for node in self.tree().walk() if PADDING.search(node.name)})
        self.checks.report("no name carries padding", not padded, f"padded names: {padded}")

    def menu_from_keyboard(self) -> None:
        """Shift+F10 on the focused sky view opens its menu."""
        view = self.node("filler", SKY_VIEW)
        try:
            self.atspi.focus(self.program, view, MISSING_TIMEOUT)
        except SessionError:
            self.checks.report("Shift+F10 on the focused sky view opens a menu", False,
                                      "the sky view does not take the focus")
            return
        events = self.atspi.listen("object:state-changed:showing")
        self.atspi.settle()
        self.atspi.xsession.key("shift+F10")
        try:
            events.wait("object:state-changed:showing",
                        lambda e: e.source_role == "popup menu" and e.detail1 == 1, MISSING_TIMEOUT)
            ok = True
        except SessionError:
            ok = False
        self.checks.report("Shift+F10 on the focused sky view opens a menu", ok,
                                  "a popup menu showed" if ok else "no popup menu showed")
        if ok:
            self.atspi.xsession.key("Escape")

    def language_from_keyboard(self) -> None:
        """Shift+F10 on the sky view, then the entries' letters: the window's
        name and the information picture's text change at once, and back."""
        view = self.node("filler", SKY_VIEW)
        for keys, title, view_name, picture, word in LANGUAGE_ROUNDS:
            label = f"keyboard menu {'+'.join(keys)}: {title!r}"
            try:
                self.atspi.focus(self.program, view, MISSING_TIMEOUT)
            except SessionError:
                self.checks.report(label, False, "the sky view does not take the focus")
                return
            events = self.atspi.listen("object:state-changed:showing")
            self.atspi.settle()
            self.atspi.xsession.key("shift+F10")
            try:
                events.wait("object:state-changed:showing",
                            lambda e: e.source_role == "popup menu" and e.detail1 == 1, MISSING_TIMEOUT)
            except SessionError:
                self.checks.report(label, False, "no popup menu showed")
                return
            for key in keys:
                self.atspi.xsession.key(key)
                self.atspi.settle(0.3)
            window = self.wait_until(self.window, lambda n: n.name == title, f"window named {title!r}")
            self.checks.report(f"{label}: the window's name", window.name == title, f"got {window.name!r}")
            view = self.wait_until(view, lambda n: n.name == view_name, f"sky view named {view_name!r}")
            self.checks.report(f"{label}: the sky view's name", view.name == view_name, f"got {view.name!r}")
            found = self.tree().find(role="label", name=picture)
            text = found.text if found is not None else None
            self.checks.report(f"{label}: the information picture's text", text is not None and word in text,
                               f"expected {word!r} in the text of {picture!r}, got "
                               + (shown(text) if text is None or len(text) < 60 else repr(text[:57] + "...")))

    def readout_text_queries(self) -> None:
        """What Orca asks of a read-out's text. Qt 6.4's own interface of a
        line edit answers both wrongly: attribute runs of length 0, from which
        Orca reads "1894,3" as "1894,"; and the word or sentence at the end
        of the text, where it loops forever and the program stops responding.
        So this comes last in a run."""
        readout = self.node("text", YEAR_READOUT)
        length = len(readout.text or "")
        start, end = attribute_run(readout.accessible, 0)
        self.checks.report("year read-out's text is one attribute run", (start, end) == (0, length),
                                  f"expected (0, {length}), got ({start}, {end})")
        try:
            with self.atspi.call_timeout(MISSING_TIMEOUT):
                word = text_at(readout.accessible, length, "word-start")
            ok, detail = True, f"got {word}"
        except Exception as error:  # no answer: the program is spinning
            ok, detail = False, f"no answer within {MISSING_TIMEOUT} s ({str(error)[:60]}...)"
        self.checks.report("year read-out answers the word at the end of its text", ok, detail)

    # --- the right-click menu -------------------------------------------------------------

    def context_menu(self) -> None:
        """The sky view's right-click menu reaches the reader as a showing
        popup menu with its entries. Qt lists popups under no application,
        so the menu is found through the event that shows it."""
        view = self.node("filler", SKY_VIEW)
        x, y, width, height = view.accessible.queryComponent().getExtents(0)  # 0: screen coordinates
        events = self.atspi.listen("object:state-changed:showing")
        self.atspi.settle()
        self.atspi.xsession.click(x + width // 2, y + height // 2, button=3)
        try:
            event = events.wait("object:state-changed:showing",
                                lambda e: e.source_role == "popup menu" and e.detail1 == 1)
        except SessionError as error:
            self.checks.report("right-click menu shows", False, str(error))
            return
        items = [item for item in self.atspi.snapshot(event.source).children if item.role == "menu item"]
        entries = {item.name: key_binding(item.accessible) for item in items}
        names = list(MENU_SHORTCUTS) + list(MENU_SUBMENUS)
        self.checks.report("right-click menu's entries", list(entries) == names, f"expected {names}, got {list(entries)}")
        for name, shortcut in MENU_SHORTCUTS.items():
            self.checks.report(f"menu entry {name!r} announces its shortcut", entries.get(name) == shortcut,
                  f"expected {shortcut!r}, got {shown(entries.get(name))}")
        self.atspi.xsession.key("Escape")
        try:
            events.wait("object:state-changed:showing", lambda e: e.source_role == "popup menu" and e.detail1 == 0)
        except SessionError as error:
            self.checks.report("Escape closes the right-click menu", False, str(error))


def run(program_path: str, work: Path, checks: Checks) -> None:
    with XSession(timeout=TIMEOUT) as xsession, AtspiSession(xsession, timeout=TIMEOUT) as atspi:
        checks.context = "German"
        german = ProgramRun(atspi, checks, program_path, work / "program-de.log", "de_DE.UTF-8")
        german.wait_window()
        try:
            german.readouts(german=True)
            german.information_text()
            german.enter_simulation()
            german.radio_buttons(CHECKED_AT_START)
            german.padding()
            german.sky_description("at start", "1894,3")
            german.choose_mode()
            german.time_step()
            german.animation_announcements()
            german.context_menu()
            german.menu_from_keyboard()
            german.language_from_keyboard()
            german.readout_text_queries()
        except Abort:
            print("--- the tree as read\n" + german.tree().dump(), flush=True)
            raise
        german.program.end()

        checks.context = "C locale"
        english = ProgramRun(atspi, checks, program_path, work / "program-c.log", "C.UTF-8")
        english.wait_window()
        english.readouts(german=False)
        checks.context = ""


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
    work = Path(tempfile.mkdtemp(prefix="sirius-accessibility."))
    checks = Checks()
    completed = False
    try:
        run(argv[1], work, checks)
        completed = True
    except Abort:
        pass
    except SessionError as error:
        checks.report("session", False, str(error))
    finally:
        seconds = time.monotonic() - started
        if not (completed and not checks.failed):
            for log_path in sorted(work.glob("program-*.log")):
                lines = log_path.read_text(errors="replace").splitlines()
                if lines:
                    print(f"--- {log_path} (last lines)\n" + "\n".join(lines[-20:]), flush=True)
        shutil.rmtree(work, ignore_errors=True)
    total = checks.passed + len(checks.failed)
    if checks.missing or checks.now_passing:
        print(f"known missing: {len(checks.missing)}, now passing: {len(checks.now_passing)}")
        for label in checks.missing:
            print(f"  known missing: {label}")
        for label in checks.now_passing:
            print(f"  now passing, make it an ordinary check: {label}")
    if completed and not checks.failed:
        print(f"accessibility test passed: {total} checks in {seconds:.0f} s")
        return 0
    print(f"accessibility test FAILED: {len(checks.failed)} of {total} checks failed"
          + ("" if completed else ", the test stopped early"))
    for label in checks.failed:
        print(f"  failed: {label}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
