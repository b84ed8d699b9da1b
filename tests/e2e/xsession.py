"""A private X session for real-window tests: Xvfb on a free display, programs
launched into it with their output kept, real input through xdotool, the
clipboard through xclip, and a window manager's close request.

Without a window manager a top-level window sits at 0,0 without a frame, so
screen and window coordinates are the same.

    with XSession() as session:
        program = session.launch(["build/app/sirius-system"], log="program.log")
        window = session.wait_window("^Bewegung des Sirius-Systems$", program)
        session.click(516, 686)
        session.request_close(window)
        print(program.wait_exit(20))
"""

from __future__ import annotations

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The tools a session drives, with the Debian packages that bring them.
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xclip": "xclip", "xwd": "x11-apps"}


class SessionError(RuntimeError):
    """The X session could not do what was asked."""


def missing_tools() -> list[str]:
    """The session's tools not on the PATH, as "tool (package)"."""
    return [f"{tool} ({package})" for tool, package in TOOLS.items() if shutil.which(tool) is None]


def log(message: str) -> None:
    print(f"xsession: {message}", file=sys.stderr, flush=True)


def end_on_terminate() -> None:
    """Turns SIGTERM (a test runner's time-out) into SystemExit, so that
    `with` blocks still end the programs and the X server."""

    def terminate(signum, frame):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, terminate)


class Program:
    """A process launched into the session, in a process group of its own so
    that wrappers (valgrind, time) end together with what they run."""

    def __init__(self, argv: list[str], popen: subprocess.Popen, log_path: Path | None):
        self.argv = argv
        self.popen = popen
        self.log_path = log_path

    @property
    def pid(self) -> int:
        return self.popen.pid

    def running(self) -> bool:
        return self.popen.poll() is None

    def wait_exit(self, timeout: float) -> int | None:
        """Waits for the process to end and returns its exit code, as a shell
        gives it (128 + n after signal n). After the timeout it ends the
        process and returns None."""
        try:
            self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            log(f"{Path(self.argv[0]).name} (pid {self.pid}) still running after {timeout:g} s; ending it")
            self.end()
            return None
        return exit_status(self.popen.returncode)

    def end(self, grace: float = 5) -> None:
        """Ends the process group: SIGTERM, then SIGKILL after the grace time."""
        if self.popen.returncode is not None and not _group_alive(self.pid):
            return
        for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, grace)):
            try:
                os.killpg(self.pid, sig)
            except ProcessLookupError:
                break
            try:
                self.popen.wait(wait)
                break
            except subprocess.TimeoutExpired:
                continue


def exit_status(returncode: int) -> int:
    return 128 - returncode if returncode < 0 else returncode


def _group_alive(pgid: int) -> bool:
    try:
        os.killpg(pgid, 0)
        return True
    except (ProcessLookupError, PermissionError):
        return False


class XSession:
    """Xvfb on a free display number, with a private XDG_RUNTIME_DIR; ends
    everything it started when closed."""

    def __init__(self, screen: str = "1280x1024x24", timeout: float = 20):
        self.screen = screen
        self.timeout = timeout
        self.display: str | None = None
        self.runtime_dir: Path | None = None
        self._xvfb: subprocess.Popen | None = None
        self._programs: list[Program] = []
        self._panels: list[Panel] = []

    # --- the server ---------------------------------------------------------

    def start(self) -> XSession:
        self.runtime_dir = Path(tempfile.mkdtemp(prefix="sirius-xsession."))
        self.runtime_dir.chmod(0o700)
        read_end, write_end = os.pipe()
        # -displayfd: Xvfb picks a free display number and writes it there.
        # -noreset: by default the server resets when its last client leaves,
        # and a program that connects right then is turned away.
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        try:
            number = _read_line(read_end, self.timeout)
        finally:
            os.close(read_end)
        if not number.strip().isdigit():
            self.close()
            raise SessionError("Xvfb did not start")
        self.display = ":" + number.strip()
        return self

    def close(self) -> None:
        for panel in self._panels:
            panel.close()
        self._panels.clear()
        for program in self._programs:
            program.end()
        self._programs.clear()
        if self._xvfb is not None:
            self._xvfb.terminate()
            try:
                self._xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self._xvfb.kill()
                self._xvfb.wait()
            self._xvfb = None
        if self.runtime_dir is not None:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None

    def __enter__(self) -> XSession:
        return self.start()

    def __exit__(self, *exc) -> None:
        self.close()

    def environment(self, extra: dict[str, str] | None = None) -> dict[str, str]:
        """The environment of a program in this session: the caller's, with
        this display, the private runtime folder and Qt on X11."""
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=str(self.runtime_dir), QT_QPA_PLATFORM="xcb")
        env.update(extra or {})
        return env

    # --- programs -----------------------------------------------------------

    def launch(self, argv: list[str], log: str | Path | None = None, env: dict[str, str] | None = None) -> Program:
        """Starts a program in the session; its output goes to the log file
        (or nowhere). The session ends it when closed."""
        log_path = Path(log) if log is not None else None
        output = open(log_path, "wb") if log_path is not None else subprocess.DEVNULL
        try:
            popen = subprocess.Popen(
                argv,
                env=self.environment(env),
                stdin=subprocess.DEVNULL,
                stdout=output,
                stderr=subprocess.STDOUT,
                start_new_session=True,
            )
        finally:
            if log_path is not None:
                output.close()
        program = Program(list(argv), popen, log_path)
        self._programs.append(program)
        return program

    def start_window_manager(self, argv: list[str], log: str | Path | None = None,
                             env: dict[str, str] | None = None) -> Program:
        """Starts a window manager and waits until it manages the screen
        (holds the root window's substructure redirection)."""
        manager = self.launch(argv, log, env)
        deadline = time.monotonic() + self.timeout
        while not self.window_manager_running():
            if not manager.running():
                raise SessionError(f"the window manager {argv[0]} ended at start")
            if time.monotonic() > deadline:
                raise SessionError(f"the window manager {argv[0]} did not take the screen within {self.timeout:g} s")
            time.sleep(0.1)
        return manager

    def reserve_bottom(self, height: int) -> Panel:
        """A panel along the bottom of the screen, `height` pixels high, as a
        taskbar is: a dock window that asks the window manager to keep that
        strip free (_NET_WM_STRUT_PARTIAL). It stays until the session ends."""
        panel = Panel(self.display, height)
        self._panels.append(panel)
        return panel

    def window_manager_running(self) -> bool:
        """Another client holds SubstructureRedirect on the root window, the
        mark of a window manager: asking for it too fails with BadAccess."""
        with _XDisplay(self.display) as x:
            return x.substructure_redirect_taken()

    # --- windows ------------------------------------------------------------

    def xdotool(self, *args: str, check: bool = True) -> str:
        """Runs xdotool in the session and returns what it printed. With
        check, a failure raises SessionError; without, it gives ""."""
        result = subprocess.run(
            ["xdotool", *args],
            env=self.environment(),
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            timeout=self.timeout,
        )
        if result.returncode == 0:
            return result.stdout
        if check:
            raise SessionError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return ""

    def find_windows(self, name: str | None = None, pid: int | None = None, visible: bool = True) -> list[int]:
        """Window ids by name (a regular expression) and/or process id."""
        args = ["search"]
        if visible:
            args.append("--onlyvisible")
        if pid is not None:
            args += ["--pid", str(pid)]
        if name is not None:
            args += ["--name", name]
        # xdotool search fails when it finds nothing.
        return [int(line) for line in self.xdotool(*args, check=False).split()]

    def wait_window(self, name: str, program: Program | None = None, timeout: float | None = None) -> int:
        """Waits until a window of that name is mapped and returns its id.
        Gives up early when the program has ended."""
        timeout = timeout or self.timeout
        deadline = time.monotonic() + timeout
        while True:
            if program is not None and not program.running():
                raise SessionError("the program ended before its window appeared")
            windows = self.find_windows(name=name)
            if windows:
                return windows[0]
            if time.monotonic() > deadline:
                raise SessionError(f"no window '{name}' after {timeout:g} s")
            time.sleep(0.1)

    def window_geometry(self, window: int) -> tuple[int, int, int, int]:
        """x, y, width, height of a window on the screen."""
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", str(window)).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def client_area(self, window: int) -> tuple[int, int, int, int]:
        """x, y, width, height of a window's own area on the screen, without
        the frame a window manager puts around it (xdotool's geometry counts
        the frame's offset twice for a framed window)."""
        with _XDisplay(self.display) as x:
            return x.client_area(window)

    def request_close(self, window: int) -> None:
        """What a window manager's close box does: a WM_PROTOCOLS client
        message with WM_DELETE_WINDOW. (`xdotool windowclose` would destroy the
        window from outside, and the program would never hear of it.)"""
        with _XDisplay(self.display) as x:
            x.send_delete_window(window)

    # --- input --------------------------------------------------------------

    def click(self, x: int, y: int, button: int = 1) -> None:
        """One click at a place of the screen. The X server handles the motion
        before the click. (No --sync: it waits long when the pointer is
        already there.)"""
        self.xdotool("mousemove", str(x), str(y), "click", str(button))

    def key(self, *keys: str, window: int | None = None, delay_ms: int = 30) -> None:
        """Key presses (xdotool names: Right, Page_Down, ctrl+a) to the window
        with the keyboard focus, or to the given window, focused first.
        Without a window manager keys go to the window under the pointer until
        a window is clicked or focused."""
        args = ["windowfocus", str(window)] if window is not None else []
        self.xdotool(*args, "key", "--delay", str(delay_ms), *keys)

    # --- the clipboard ------------------------------------------------------

    def set_clipboard(self, text: str) -> None:
        """Owns the clipboard with this text; the xclip left behind holding it
        ends as soon as another client takes the clipboard."""
        subprocess.run(
            ["xclip", "-selection", "clipboard", "-i"],
            input=text.encode(),
            env=self.environment(),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            timeout=self.timeout,
        )

    def clipboard(self) -> str:
        """The clipboard's text, "" when it holds none."""
        result = subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"],
            env=self.environment(),
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            timeout=self.timeout,
        )
        return result.stdout.decode(errors="replace") if result.returncode == 0 else ""


def _read_line(fd: int, timeout: float) -> str:
    """Reads up to a newline from a pipe, for at most `timeout` seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            break
        chunk = os.read(fd, 64)
        if not chunk:
            break
        data += chunk
    return data.decode(errors="replace")


# --- Xlib through ctypes --------------------------------------------------


class _ClientMessage(ctypes.Structure):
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


class _XEvent(ctypes.Union):
    # XEvent is padded to 24 longs.
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _XErrorEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("resourceid", ctypes.c_ulong),
        ("serial", ctypes.c_ulong),
        ("error_code", ctypes.c_ubyte),
        ("request_code", ctypes.c_ubyte),
        ("minor_code", ctypes.c_ubyte),
    ]


_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_XErrorEvent))

_CLIENT_MESSAGE = 33
_PROP_MODE_REPLACE = 0
_XA_ATOM = 4
_XA_CARDINAL = 6
_SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
_BAD_ACCESS = 10
_xlib = None


def _load_xlib():
    global _xlib
    if _xlib is None:
        name = ctypes.util.find_library("X11") or "libX11.so.6"
        lib = ctypes.CDLL(name)
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XCreateSimpleWindow.restype = ctypes.c_ulong
        lib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        lib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        lib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        uint_p, int_p, ulong_p = ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)
        lib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ulong_p, int_p, int_p, uint_p, uint_p, uint_p, uint_p]
        lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, int_p, int_p, ulong_p]
        lib.XSetErrorHandler.restype = ctypes.c_void_p
        lib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        _xlib = lib
    return _xlib


class Panel:
    """A dock window along the bottom of the screen that reserves its strip,
    on a connection of its own that lives as long as the panel."""

    def __init__(self, display: str | None, height: int):
        self._x = _XDisplay(display).__enter__()
        lib, handle = self._x.lib, self._x.handle
        width, screen_height = lib.XDisplayWidth(handle, 0), lib.XDisplayHeight(handle, 0)
        root = lib.XDefaultRootWindow(handle)
        self.window = lib.XCreateSimpleWindow(handle, root, 0, screen_height - height, width, height, 0, 0, 0x303030)

        def atom(name: bytes) -> int:
            return lib.XInternAtom(handle, name, False)

        def set_longs(name: bytes, kind: int, values: list[int]) -> None:
            data = (ctypes.c_long * len(values))(*values)
            lib.XChangeProperty(handle, self.window, atom(name), kind, 32, _PROP_MODE_REPLACE, data, len(values))

        set_longs(b"_NET_WM_WINDOW_TYPE", _XA_ATOM, [atom(b"_NET_WM_WINDOW_TYPE_DOCK")])
        # left, right, top, bottom, then the start and end of each strip.
        set_longs(b"_NET_WM_STRUT_PARTIAL", _XA_CARDINAL, [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
        set_longs(b"_NET_WM_STRUT", _XA_CARDINAL, [0, 0, 0, height])
        lib.XMapWindow(handle, self.window)
        lib.XSync(handle, False)

    def close(self) -> None:
        if self._x is not None:
            self._x.__exit__(None, None, None)
            self._x = None


class _XDisplay:
    """A short-lived connection of our own to the X server."""

    def __init__(self, display: str | None):
        self.name = display

    def __enter__(self) -> _XDisplay:
        self.lib = _load_xlib()
        self.handle = self.lib.XOpenDisplay(self.name.encode() if self.name else None)
        if not self.handle:
            raise SessionError(f"cannot open the X display {self.name}")
        return self

    def __exit__(self, *exc) -> None:
        self.lib.XCloseDisplay(self.handle)

    def send_delete_window(self, window: int) -> None:
        event = _XEvent()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self.lib.XInternAtom(self.handle, b"WM_PROTOCOLS", False)
        event.client.format = 32
        event.client.data[0] = self.lib.XInternAtom(self.handle, b"WM_DELETE_WINDOW", False)
        event.client.data[1] = 0  # CurrentTime
        if not self.lib.XSendEvent(self.handle, window, False, 0, ctypes.byref(event)):
            raise SessionError("XSendEvent failed")
        self.lib.XFlush(self.handle)

    def client_area(self, window: int) -> tuple[int, int, int, int]:
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        x, y, screen_x, screen_y = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.lib.XGetGeometry(self.handle, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                     ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth)):
            raise SessionError(f"no geometry for window {window}")
        self.lib.XTranslateCoordinates(self.handle, window, root.value, 0, 0, ctypes.byref(screen_x),
                                       ctypes.byref(screen_y), ctypes.byref(child))
        return screen_x.value, screen_y.value, width.value, height.value

    def substructure_redirect_taken(self) -> bool:
        errors = []

        def on_error(display, error):
            errors.append(error.contents.error_code)
            return 0

        handler = _ErrorHandler(on_error)
        previous = self.lib.XSetErrorHandler(ctypes.cast(handler, ctypes.c_void_p))
        try:
            root = self.lib.XDefaultRootWindow(self.handle)
            self.lib.XSelectInput(self.handle, root, _SUBSTRUCTURE_REDIRECT_MASK)
            self.lib.XSync(self.handle, False)
            # Give the redirection back at once when we got it.
            self.lib.XSelectInput(self.handle, root, 0)
            self.lib.XSync(self.handle, False)
        finally:
            self.lib.XSetErrorHandler(previous)
        return _BAD_ACCESS in errors
