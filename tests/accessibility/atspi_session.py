"""What a screen reader sees of a running program: a private D-Bus session
bus and AT-SPI bus beside an X session, the program launched into them with
Qt's accessibility bridge switched on, and its accessibility tree read through
pyatspi, as Orca reads it.

    with XSession() as x, AtspiSession(x) as atspi:
        program = atspi.launch(["build/app/sirius-system"], env={"LC_ALL": "C.UTF-8"})
        window = atspi.wait_window(program, "Bewegung des Sirius-Systems")
        tree = atspi.snapshot(window)
        print(tree.dump())
        year = tree.find(role="text", name="Jahreszahl")
        events = atspi.listen("object:text-changed:insert")
        atspi.focus(program, tree.find(role="scroll bar", name="Zeit"))
        x.key("Right")
        atspi.wait_for(lambda: atspi.refresh(year).text == "1894.4", "the next year")
        events.wait("object:text-changed:insert", lambda e: e.source_name == "Jahreszahl")

Nothing here touches a desktop's own buses: the session bus is a dbus-daemon
of our own with no service activation, listening in the X session's private
runtime folder, and the AT-SPI bus is started from it by at-spi-bus-launcher.
Every process started here is ended when the session closes, also on failure.

Values are read fresh from the program every time, never from libatspi's
cache. A reader such as Orca reads through that cache and learns of changes
only from the program's events: a check that a reader hears of a change waits
for the event too (`listen`).

pyatspi comes from a Debian package and is importable by the system's Python
(/usr/bin/python3) only; `system_python_argv` helps a script re-run itself
there. It is imported only once the buses exist, because libatspi connects to
the AT-SPI bus once per process, on first use: one AtspiSession per process.
"""

from __future__ import annotations

import contextlib
import functools
import importlib
import importlib.util
import os
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Iterator, TypeVar

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

from xsession import Program, SessionError, XSession, _read_line  # noqa: E402

SYSTEM_PYTHON = "/usr/bin/python3"

# Where distributions put the AT-SPI bus launcher.
LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# A session bus that lets only its owner in and activates no services: only
# what the test starts itself runs on it. (The desktop's session.conf would
# start a second bus launcher, or dconf, on the first call to their names.)
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

T = TypeVar("T")

# The single session of this process (see the module's note on libatspi).
_started = False


def missing_tools() -> list[str]:
    """What the session needs and the machine lacks, as "what (Debian package)"."""
    missing = []
    if shutil.which("dbus-daemon") is None:
        missing.append("dbus-daemon (dbus)")
    if _launcher() is None:
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        importlib.import_module("gi.repository.Atspi")
    except (ImportError, ValueError):
        missing.append("the Atspi introspection data (gir1.2-atspi-2.0, python3-gi)")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append(f"pyatspi for {sys.executable} (python3-pyatspi)")
    return missing


def system_python_argv() -> list[str] | None:
    """The command line that runs this script again with the system's Python,
    when the running interpreter has no pyatspi and that one may have it
    (a python3 earlier on the PATH, e.g. from pyenv or a virtualenv)."""
    if importlib.util.find_spec("pyatspi") is not None:
        return None
    if not os.path.exists(SYSTEM_PYTHON) or os.path.realpath(sys.executable) == os.path.realpath(SYSTEM_PYTHON):
        return None
    return [SYSTEM_PYTHON, *sys.argv]


def _launcher() -> str | None:
    return next((path for path in LAUNCHERS if os.access(path, os.X_OK)), None)


@functools.cache
def _ended_with_us() -> list[str]:
    """A prefix for a command that makes the kernel end it when this process
    dies, however it dies: the buses would otherwise outlive a harness that
    was killed, since they need no X server. (util-linux's setpriv, 2.33 or
    later; without it, only a normal end or SIGTERM cleans up.)"""
    setpriv = shutil.which("setpriv")
    if setpriv is None:
        return []
    usage = subprocess.run([setpriv, "--help"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
    return [setpriv, "--pdeathsig", "TERM"] if "--pdeathsig" in usage else []


# --- a snapshot of the tree ---------------------------------------------------


@dataclass
class Node:
    """One accessible object as read at one moment. `text` is the content of
    its Text interface (None when it has none), `value` that of its Value
    interface. `path` names it by the roles and names from the window down."""

    role: str
    name: str
    description: str
    states: frozenset[str]
    text: str | None
    value: float | None
    path: str
    children: list[Node] = field(default_factory=list)
    accessible: object = field(default=None, repr=False, compare=False)

    def walk(self) -> Iterator[Node]:
        """This node and all below it, depth first."""
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, role: str | None = None, name: str | None = None,
                 where: Callable[[Node], bool] | None = None) -> list[Node]:
        """The nodes at and below this one with that role, that name and for
        which `where` holds (each condition only when given)."""
        return [
            node
            for node in self.walk()
            if (role is None or node.role == role)
            and (name is None or node.name == name)
            and (where is None or where(node))
        ]

    def find(self, role: str | None = None, name: str | None = None,
             where: Callable[[Node], bool] | None = None) -> Node | None:
        """The first node find_all would give, or None."""
        found = self.find_all(role, name, where)
        return found[0] if found else None

    def at(self, path: str) -> Node | None:
        """The node below this one at `path`, relative to this one and in the
        steps `path` is made of: role['name'], or role#index for the n-th
        nameless sibling of a role (Qt exposes no objectName):
        tree.at("filler['Zeit']/text['Jahreszahl']")."""
        wanted = f"{self.path}/{path}"
        return next((node for node in self.walk() if node.path == wanted), None)

    def showing(self) -> bool:
        return "showing" in self.states

    def label(self) -> str:
        """How a report names the node: role and name, with the padding shown."""
        return f"{self.role} {self.name!r}"

    def dump(self, indent: str = "") -> str:
        """The tree as indented text, one node a line, for reports and logs."""
        parts = [f"{indent}{self.label()}"]
        if self.description:
            parts.append(f"description={self.description!r}")
        if self.text is not None:
            shown = self.text if len(self.text) <= 80 else self.text[:77] + "..."
            parts.append(f"text={shown!r}")
        if self.value is not None:
            parts.append(f"value={self.value:g}")
        parts.append("[" + " ".join(sorted(self.states)) + "]")
        lines = [" ".join(parts)]
        lines += [child.dump(indent + "  ") for child in self.children]
        return "\n".join(lines)


# --- the session ----------------------------------------------------------------


class AtspiSession:
    """A private session bus and AT-SPI bus for programs in an X session.

    The X session's private runtime folder holds both buses' sockets. Programs
    launched here run in the X session (which ends them when it closes) with
    Qt's accessibility bridge always on."""

    def __init__(self, xsession: XSession, timeout: float = 20):
        self.xsession = xsession
        self.timeout = timeout
        self.bus_address: str | None = None
        self.atspi_address: str | None = None
        self._bus: Program | None = None
        self._launcher: Program | None = None
        self._programs: list[Program] = []
        self._listeners: list[tuple[Callable, tuple[str, ...]]] = []
        self.pyatspi = None

    # --- start and end ----------------------------------------------------------

    def start(self) -> AtspiSession:
        global _started
        if _started:
            raise SessionError("one AT-SPI session per process: libatspi keeps its first bus")
        if self.xsession.runtime_dir is None:
            raise SessionError("start the X session first")
        missing = missing_tools()
        if missing:
            raise SessionError("missing: " + ", ".join(missing))
        _started = True
        try:
            self._start_session_bus()
            self._start_atspi_bus()
            self._connect()
        except BaseException:
            self.close()
            raise
        return self

    def close(self) -> None:
        """Ends the programs, then the AT-SPI bus, then the session bus."""
        if self.pyatspi is not None:
            for listener, events in self._listeners:
                try:
                    self.pyatspi.Registry.deregisterEventListener(listener, *events)
                except Exception:  # the bus may be gone already
                    pass
        self._listeners.clear()
        for program in [*self._programs, self._launcher, self._bus]:
            if program is not None:
                program.end()
        self._programs.clear()
        self._launcher = self._bus = None

    def __enter__(self) -> AtspiSession:
        return self.start()

    def __exit__(self, *exc) -> None:
        self.close()

    def _start_session_bus(self) -> None:
        folder = self.xsession.runtime_dir
        config = folder / "session-bus.conf"
        config.write_text(BUS_CONFIG.format(folder=folder))
        popen = subprocess.Popen(
            [*_ended_with_us(), "dbus-daemon", f"--config-file={config}", "--nofork", "--nopidfile", "--print-address=1"],
            env=self.xsession.environment(),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
        )
        self._bus = Program(popen.args, popen, None)
        # dbus-daemon prints its address once it listens.
        address = _read_line(popen.stdout.fileno(), self.timeout).strip()
        popen.stdout.close()
        if not address:
            raise SessionError("the private D-Bus session bus did not start")
        self.bus_address = address

    def _start_atspi_bus(self) -> None:
        # The launcher starts the AT-SPI bus (a second dbus-daemon, its child)
        # and offers its address as org.a11y.Bus on the session bus. --a11y=1
        # also tells toolkits that read org.a11y.Status that a reader is there.
        popen = subprocess.Popen(
            [*_ended_with_us(), _launcher(), "--launch-immediately", "--a11y=1"],
            env=self.environment(),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
        )
        self._launcher = Program(popen.args, popen, None)
        self.atspi_address = self._wait_atspi_address()

    def _wait_atspi_address(self) -> str:
        from gi.repository import Gio, GLib

        connection = Gio.DBusConnection.new_for_address_sync(
            self.bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )
        try:
            deadline = time.monotonic() + self.timeout
            while True:
                if not self._launcher.running():
                    raise SessionError("at-spi-bus-launcher ended at start")
                try:
                    reply = connection.call_sync(
                        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                        GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None,
                    )
                    return reply.unpack()[0]
                except GLib.Error:
                    pass  # the launcher has not taken its name yet
                if time.monotonic() > deadline:
                    raise SessionError(f"no AT-SPI bus after {self.timeout:g} s")
                time.sleep(0.05)
        finally:
            connection.close_sync(None)

    def _connect(self) -> None:
        # libatspi finds the AT-SPI bus through the X display's root window
        # (where the launcher wrote its address) or through the session bus:
        # both are ours. AT_SPI_BUS_ADDRESS must not be set, neither here nor
        # for programs, which inherit this environment: a Qt 6.4 program that
        # finds it connects to that bus but never registers there.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        os.environ["DISPLAY"] = self.xsession.display
        import pyatspi

        self.pyatspi = pyatspi
        # A call that gets no answer (a program that hangs, or is stopped in a
        # debugger) fails after a quarter of the timeout instead of libatspi's
        # 60 s, from a program's start on (-1: no grace time at start-up).
        pyatspi.setTimeout(int(self.timeout * 1000 / 4), -1)

    def environment(self, extra: dict[str, str] | None = None) -> dict[str, str]:
        """The environment for a program: the X session's, with our session
        bus and Qt's accessibility bridge always on."""
        env = {
            "DBUS_SESSION_BUS_ADDRESS": self.bus_address,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
        }
        env.update(extra or {})
        return self.xsession.environment(env)

    # --- programs ---------------------------------------------------------------

    def launch(self, argv: list[str], log: str | Path | None = None, env: dict[str, str] | None = None) -> Program:
        """Starts a program on our buses in the X session."""
        program = self.xsession.launch(argv, log=log, env=self.environment(env))
        self._programs.append(program)
        return program

    def application(self, program: Program, timeout: float | None = None):
        """The program's application node in the AT-SPI desktop, found by its
        process id once it has registered."""

        def find():
            if not program.running():
                raise SessionError(f"{Path(program.argv[0]).name} ended before it reached the AT-SPI bus")
            desktop = self.pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                try:
                    if app is not None and app.get_process_id() == program.pid:
                        return app
                except Exception:  # an application that left meanwhile
                    continue
            return None

        app = self.wait_for(find, f"the application of pid {program.pid} on the AT-SPI bus", timeout)
        # Read every value from the program, never from libatspi's cache, which
        # only follows the events the program chose to send.
        app.setCacheMask(self.pyatspi.cache.NONE)
        return app

    def wait_window(self, program: Program, name: str, timeout: float | None = None):
        """A showing top-level window of the program with that name. (Popup
        menus are never among an application's children in Qt: see
        `EventLog.wait` for them.)"""
        app = self.application(program, timeout)

        def find():
            if not program.running():
                raise SessionError(f"{Path(program.argv[0]).name} ended before its window '{name}' showed")
            for window in children(app):
                if window.name == name and "showing" in states(window):
                    return window
            return None

        return self.wait_for(find, f"showing window '{name}'", timeout)

    # --- acting as a screen reader's user does -------------------------------------

    def act(self, node: Node, action: str) -> None:
        """Runs the node's action of that name ("Press", "Toggle",
        "SetFocus", "Increase", ...), as a reader's "activate" command does.
        The program answers once the action's handler has returned: "START",
        whose handler runs the whole animation, is better clicked."""
        actions = node.accessible.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        if action not in names:
            raise SessionError(f"{node.label()} has no action '{action}', only {names}")
        actions.doAction(names.index(action))

    def focus(self, program: Program, node: Node, timeout: float | None = None) -> None:
        """Gives the node the keyboard focus and waits until it reports it.
        Without a window manager no window is active until it gets the X input
        focus, and Qt moves the focus only inside the active window: so the
        program's window gets the X focus first (its first mapped window: the
        main window, until dialogs come)."""
        windows = self.xsession.find_windows(pid=program.pid)
        if not windows:
            raise SessionError(f"no mapped window of pid {program.pid} to focus")
        self.xsession.xdotool("windowfocus", str(windows[0]))
        node.accessible.queryComponent().grabFocus()
        self.wait_for(lambda: "focused" in states(node.accessible), f"focus on {node.label()}", timeout)

    # --- reading ------------------------------------------------------------------

    def snapshot(self, accessible, depth: int | None = None) -> Node:
        """The node and, down to `depth` levels (all without it), the nodes
        below, read fresh from the program."""
        accessible.clearCache()
        return self._read(accessible, depth, "", None)

    def refresh(self, node: Node, depth: int | None = 0) -> Node:
        """The same node read again, by default without what is below it:
        cheaper than a new snapshot of the window when one value is awaited."""
        node.accessible.clearCache()
        return self._read(node.accessible, depth, node.path, None)

    def _read(self, accessible, depth: int | None, path: str, siblings: dict[str, int] | None) -> Node:
        """Reads a node. With `siblings` (the count of nameless siblings by
        role so far), `path` is its parent's and the node's own step is added;
        without, `path` is the node's own (or empty: its step alone)."""
        # Every value is a call to the program: ask for the interfaces once
        # instead of probing for Text and Value separately.
        role, name = accessible.getRoleName(), accessible.name or ""
        if siblings is not None or not path:
            step = _step(role, name, siblings)
            path = f"{path}/{step}" if path else step
        interfaces = set(accessible.get_interfaces())
        node = Node(
            role=role,
            name=name,
            description=accessible.description or "",
            states=states(accessible),
            text=text_of(accessible) if "Text" in interfaces else None,
            value=value_of(accessible) if "Value" in interfaces else None,
            path=path,
            accessible=accessible,
        )
        if depth is None or depth > 0:
            below = None if depth is None else depth - 1
            counts: dict[str, int] = {}
            for child in children(accessible):
                node.children.append(self._read(child, below, path, counts))
        return node

    @contextlib.contextmanager
    def call_timeout(self, seconds: float):
        """Calls to programs fail after `seconds` inside the block: for a
        question that a program may never answer."""
        self.pyatspi.setTimeout(int(seconds * 1000), -1)
        try:
            yield
        finally:
            self.pyatspi.setTimeout(int(self.timeout * 1000 / 4), -1)

    def pump(self, seconds: float = 0.5) -> None:
        """Delivers the AT-SPI events that have arrived to their listeners,
        for at most that long: during an animation a program may send events
        faster than they can be taken in."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while context.pending() and time.monotonic() < deadline:
            context.iteration(False)

    def wait_for(self, probe: Callable[[], T], what: str, timeout: float | None = None, interval: float = 0.1) -> T:
        """Calls `probe` until it gives something true and returns that,
        delivering events in between. After the timeout: SessionError, with
        the last exception the probe raised, if any."""
        timeout = timeout or self.timeout
        deadline = time.monotonic() + timeout
        last_error: Exception | None = None
        while True:
            self.pump()
            try:
                result = probe()
                if result:
                    return result
            except SessionError:
                raise
            except Exception as error:  # a node that went away while read
                last_error = error
            if time.monotonic() > deadline:
                detail = f" (last error: {last_error})" if last_error else ""
                raise SessionError(f"no {what} after {timeout:g} s{detail}")
            time.sleep(interval)

    # --- events ---------------------------------------------------------------------

    def listen(self, *events: str) -> EventLog:
        """Records the events of those types ("object:text-changed",
        "object:property-change:accessible-value", "window:activate", ...)
        from now on. Programs learn of new listeners through the registry,
        asynchronously: give them a moment (`settle`) before acting."""
        log_ = EventLog(self)
        self.pyatspi.Registry.registerEventListener(log_.record, *events)
        self._listeners.append((log_.record, events))
        return log_

    def settle(self, seconds: float = 0.3) -> None:
        """Delivers events for a while, so that programs hear of listeners and
        queued events arrive."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump()
            time.sleep(0.02)


@dataclass
class Event:
    """One AT-SPI event as it arrived, its source read at once."""

    type: str
    source_role: str
    source_name: str
    detail1: int
    detail2: int
    data: object
    at: float
    source: object = field(default=None, repr=False, compare=False)

    def __str__(self) -> str:
        return f"{self.type} from {self.source_role} {self.source_name!r} ({self.detail1}, {self.detail2}, {self.data!r})"


class EventLog:
    """The events a listener received, in order of arrival."""

    def __init__(self, session: AtspiSession):
        self.session = session
        self.events: list[Event] = []
        # Role and name of each source seen, by its object path: reading them
        # is a call to the program, which during an animation answers once a
        # frame, while it sends events for every read-out every frame.
        self._sources: dict[str, tuple[str, str]] = {}

    def _describe(self, source, renamed: bool) -> tuple[str, str]:
        # Sources may be gone already (a menu deleted as it closes): read them
        # at once, and only as far as they last.
        try:
            key = f"{source.app.bus_name}{source.path}"
        except Exception:
            return "?", "?"
        if renamed or key not in self._sources:
            try:
                self._sources[key] = (source.getRoleName(), source.name or "")
            except Exception:
                return "?", "?"
        return self._sources[key]

    def record(self, event) -> None:
        role, name = self._describe(event.source, "accessible-name" in event.type)
        data = event.any_data
        if hasattr(data, "getRoleName"):  # an accessible, e.g. a new child
            try:
                data = f"{data.getRoleName()} {data.name!r}"
            except Exception:
                data = "(gone)"
        self.events.append(
            Event(event.type, role, name, event.detail1, event.detail2, data, time.monotonic(), event.source)
        )

    def clear(self) -> None:
        self.session.pump()
        self.events.clear()

    def matching(self, type_prefix: str, where: Callable[[Event], bool] | None = None) -> list[Event]:
        return [e for e in self.events if e.type.startswith(type_prefix) and (where is None or where(e))]

    def wait(self, type_prefix: str, where: Callable[[Event], bool] | None = None, timeout: float | None = None) -> Event:
        """The first recorded event of that type (prefix) for which `where`
        holds, waiting for it."""
        return self.session.wait_for(
            lambda: next(iter(self.matching(type_prefix, where)), None), f"event {type_prefix}", timeout
        )


# --- reading one accessible -------------------------------------------------------


def children(accessible) -> list:
    result = []
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            result.append(child)
    return result


def states(accessible) -> frozenset[str]:
    """The state names ("checked", "focused", "showing", ...)."""
    state_set = accessible.getState()
    return frozenset(state.value_nick for state in state_set.get_states())


def text_of(accessible) -> str | None:
    """The whole content of the Text interface, or None without one."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def attribute_run(accessible, offset: int) -> tuple[int, int]:
    """The run of text with the same attributes around `offset`, as a reader
    asks for it to read a line: (start, end)."""
    from gi.repository import Atspi

    result = Atspi.Text.get_text_attributes(accessible.get_text_iface(), offset)
    return result.start_offset, result.end_offset


def text_at(accessible, offset: int, boundary: str) -> tuple[str, int, int]:
    """The word, sentence or line ("word-start", "sentence-start",
    "line-start", "char") at `offset`, as a reader asks for it while the user
    moves through the text: (text, start, end)."""
    from gi.repository import Atspi

    kind = getattr(Atspi.TextBoundaryType, boundary.upper().replace("-", "_"))
    result = Atspi.Text.get_text_at_offset(accessible.get_text_iface(), offset, kind)
    return result.content, result.start_offset, result.end_offset


def key_binding(accessible) -> str:
    """The shortcut a node announces for its first action ("Ctrl+C" for a
    menu entry), "" without one."""
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return ""
    return actions.getKeyBinding(0) if actions.nActions else ""


def value_of(accessible) -> float | None:
    try:
        return accessible.queryValue().currentValue
    except NotImplementedError:
        return None


def _step(role: str, name: str, seen: dict[str, int] | None) -> str:
    """One step of a node's path: its role with its name, or with an index
    among its nameless siblings of that role."""
    if name:
        return f"{role}[{name.strip()!r}]"
    if seen is None:
        return role
    index = seen.get(role, 0)
    seen[role] = index + 1
    return f"{role}#{index}"
