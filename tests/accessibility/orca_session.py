"""The real screen reader in the harness's session: Debian's Orca, started on
an AtspiSession's private buses with settings of its own, its speech written
down as timestamped utterances instead of spoken.

    with XSession() as x, AtspiSession(x) as atspi, OrcaSession(atspi, work) as orca:
        program = atspi.launch([...])
        ...
        mark = orca.mark()
        x.key("Tab")
        said = orca.wait_for(r"\\bStopp\\b", after=mark, timeout=1)
        print(said.text, said.at - mark)

Orca runs as transcribing_orca.py starts it (see there): Orca's own code with
its default settings, a speech server that writes each utterance to a file
(no speech-dispatcher, no synthesiser, no sound card), no braille, no sounds.
It reads and writes nothing of the user's: its home, its XDG folders and its
preferences lie in the work folder given, GSettings stay in memory, and it
speaks English (its role names and messages: "push button", "scroll bar").
It runs in the X session and is ended with the OrcaSession, or with the X
session or the AT-SPI session if they close first.

The harness acts and reads through AT-SPI as before; Orca hears the same
program through its own connection. What it says is read from the transcript
as it grows: `utterances` and `spoken` give what it has said so far,
`wait_for` waits for a line that matches, `mark` remembers a moment to search
after. Times are time.monotonic(), the clock the transcript is written with.
"""

from __future__ import annotations

import json
import os
import re
import shutil
import time
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from atspi_session import SYSTEM_PYTHON, AtspiSession, _ended_with_us
from xsession import Program, SessionError

ORCA = "/usr/bin/orca"
LAUNCHER = Path(__file__).resolve().parent / "transcribing_orca.py"
# What Orca says once it listens to the desktop's events.
READY = "Screen reader on."
# The kinds of lines a listener hears as speech (not "stop", which only cuts
# speech short).
SPEECH_KINDS = ("speak", "character", "key", "say-all")


def missing_tools() -> list[str]:
    """What Orca needs and the machine lacks, as "what (Debian package)"."""
    missing = []
    if not os.access(ORCA, os.X_OK):
        missing.append("orca (orca)")
    if not os.path.exists(SYSTEM_PYTHON):
        missing.append(f"{SYSTEM_PYTHON} (python3)")
    return missing


@dataclass(frozen=True)
class Utterance:
    """One thing Orca said: when (time.monotonic()), what kind of speech (see
    transcribing_orca.py) and the text."""

    at: float
    kind: str
    text: str

    def __str__(self) -> str:
        return f"{self.kind} {self.text!r}" if self.kind != "speak" else repr(self.text)


class OrcaSession:
    """Orca for programs in an AtspiSession, in a work folder of its own
    (home, settings, transcript, and its debug log when asked for)."""

    def __init__(self, atspi: AtspiSession, work: Path, timeout: float = 60, debug: bool = False):
        self.atspi = atspi
        self.work = Path(work)
        self.timeout = timeout
        self.debug = debug
        self.transcript_path = self.work / "orca-transcript.jsonl"
        self.log_path = self.work / "orca.log"
        self.debug_path = self.work / "orca-debug.log"
        self.program: Program | None = None
        self.started_at: float | None = None
        self._said: list[Utterance] = []
        self._read_to = 0
        self._partial = b""

    # --- start and end ----------------------------------------------------------

    def start(self) -> OrcaSession:
        missing = missing_tools()
        if missing:
            raise SessionError("missing: " + ", ".join(missing))
        home = self.work / "orca-home"
        shutil.rmtree(home, ignore_errors=True)
        folders = {name: home / folder for name, folder in (
            ("HOME", "."), ("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
            ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state"))}
        for folder in folders.values():
            folder.mkdir(parents=True, exist_ok=True)
        preferences = folders["XDG_DATA_HOME"] / "orca"
        self.transcript_path.write_text("")
        env = {name: str(folder) for name, folder in folders.items()}
        env.update(
            # No desktop's settings: GSettings in memory, and no other
            # folders of settings than our own.
            GSETTINGS_BACKEND="memory",
            XDG_CONFIG_DIRS="/etc/xdg",
            XDG_DATA_DIRS="/usr/local/share:/usr/share",
            # Orca's words in English, whatever the program's language.
            LANGUAGE="en", LANG="C.UTF-8", LC_ALL="C.UTF-8",
            SIRIUS_ORCA_TRANSCRIPT=str(self.transcript_path),
            PYTHONDONTWRITEBYTECODE="1",
        )
        argv = [*_ended_with_us(), SYSTEM_PYTHON, str(LAUNCHER), "--user-prefs", str(preferences)]
        if self.debug:
            argv += ["--debug-file", str(self.debug_path)]
        self.started_at = time.monotonic()
        self.program = self.atspi.launch(argv, log=self.log_path, env=env)
        try:
            self.wait_for(re.escape(READY), what="Orca's start", timeout=self.timeout)
        except BaseException:
            self.close()
            raise
        return self

    def close(self) -> None:
        if self.program is not None:
            self.program.end()
            self.program = None

    def __enter__(self) -> OrcaSession:
        return self.start()

    def __exit__(self, *exc) -> None:
        self.close()

    def running(self) -> bool:
        return self.program is not None and self.program.running()

    # --- what it said -------------------------------------------------------------

    def utterances(self) -> list[Utterance]:
        """Everything Orca has said so far, in order, "Screen reader on."
        first."""
        self._read()
        return list(self._said)

    def spoken(self, after: float | None = None, kinds: tuple[str, ...] = SPEECH_KINDS) -> list[Utterance]:
        """What Orca has said after that moment (everything without one), of
        those kinds (speech and echo by default)."""
        return [u for u in self.utterances() if (after is None or u.at >= after) and u.kind in kinds]

    @staticmethod
    def mark() -> float:
        """Now, on the transcript's clock: a moment for `spoken` and
        `wait_for` to search after."""
        return time.monotonic()

    def find(self, pattern: str | re.Pattern, after: float | None = None,
             kinds: tuple[str, ...] = SPEECH_KINDS) -> Utterance | None:
        """The first utterance after the moment that the pattern (a regular
        expression) matches somewhere in, or None."""
        regex = re.compile(pattern) if isinstance(pattern, str) else pattern
        return next((u for u in self.spoken(after, kinds) if regex.search(u.text)), None)

    def wait_for(self, pattern: str | re.Pattern, after: float | None = None, timeout: float | None = None,
                 what: str | None = None, kinds: tuple[str, ...] = SPEECH_KINDS) -> Utterance:
        """The first utterance after the moment that matches, waiting for it
        up to the timeout; then SessionError, with what Orca said meanwhile.
        AT-SPI events keep being delivered to the harness's listeners."""
        found = self.wait_for_or_none(pattern, after, timeout, kinds)
        if found is not None:
            return found
        heard = [str(u) for u in self.spoken(after, kinds)]
        raise SessionError(f"Orca did not say {what or pattern!r} within {timeout or self.timeout:g} s"
                           f"; it said {heard[-12:] if heard else 'nothing'}"
                           + ("" if self.running() else " (Orca has ended)"))

    def wait_for_or_none(self, pattern: str | re.Pattern, after: float | None = None, timeout: float | None = None,
                         kinds: tuple[str, ...] = SPEECH_KINDS) -> Utterance | None:
        """As `wait_for`, but None after the timeout: for what Orca may not
        say at all."""
        return self.wait_until(lambda: self.find(pattern, after, kinds), timeout)

    def wait_until(self, probe: Callable[[], object], timeout: float | None = None):
        """Calls `probe` (which may read `spoken`) until it gives something
        true and returns that, or None after the timeout."""
        deadline = time.monotonic() + (timeout if timeout is not None else self.timeout)
        while True:
            result = probe()
            if result:
                return result
            if not self.running():
                raise SessionError(f"Orca has ended (exit code {self.program.popen.returncode if self.program else '?'}),"
                                   f" see {self.log_path}")
            if time.monotonic() >= deadline:
                return None
            self.atspi.pump(0.05)
            time.sleep(0.02)

    def _read(self) -> None:
        try:
            with open(self.transcript_path, "rb") as transcript:
                transcript.seek(self._read_to)
                data = transcript.read()
        except FileNotFoundError:
            return
        self._read_to += len(data)
        lines = (self._partial + data).split(b"\n")
        self._partial = lines.pop()  # a line being written
        for line in lines:
            if line.strip():
                record = json.loads(line)
                self._said.append(Utterance(record["at"], record["kind"], record["text"]))
