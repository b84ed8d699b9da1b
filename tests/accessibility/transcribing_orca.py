"""Orca as it is, with a speech server that writes down what it would speak
instead of speaking it: run as a script, this starts Debian's Orca
(/usr/bin/orca) with this module as its speech server; imported by Orca (by
its module name, from the preferences folder's path), it is that server.

    /usr/bin/python3 transcribing_orca.py --user-prefs DIR [orca's options...]

Each utterance is one line of JSON in the file that SIRIUS_ORCA_TRANSCRIPT
names, written and flushed the moment Orca hands it over:

    {"at": 1234.567, "kind": "speak", "text": "Stopp push button"}

`at` is time.monotonic(), the system's monotonic clock, which the harness
reads too. Kinds: "speak" (Orca's speech), "character" and "key" (echo of a
character or a key), "say-all" (a piece of Say All), "stop" (Orca cut its
speech short: a real synthesiser would stop talking here).

What differs from Orca as a user starts it, and why:
- No speech-dispatcher, no synthesiser, no sound card: this server takes
  the text where speech-dispatcher's would, after Orca's speech generators
  and before a synthesiser's pronunciation rules.
- No braille (no brltty) and no sounds (no sound card).
- Orca refuses to start when another process named "orca" of the same user
  runs, and names itself "orca": both would make two test runs on one machine
  (or a user's own Orca) collide. This launcher skips that check and keeps
  its own process name. It never passes --replace, which kills other Orcas.
Everything else (settings, scripts, event handling, speech generation) is
Orca's own, with its defaults, from the preferences folder given.
"""

from __future__ import annotations

import json
import os
import runpy
import sys
import threading
import time

ORCA = "/usr/bin/orca"
TRANSCRIPT_VARIABLE = "SIRIUS_ORCA_TRANSCRIPT"
MODULE = "transcribing_orca"

try:  # Orca's modules are there only where Orca is installed
    from orca import speechserver
except ImportError:  # pragma: no cover - the harness checks for Orca first
    speechserver = None


class Transcript:
    """The file the utterances go to, one JSON object a line."""

    def __init__(self, path: str):
        self._file = open(path, "a", encoding="utf-8", buffering=1)
        self._lock = threading.Lock()

    def write(self, kind: str, text: str) -> None:
        line = json.dumps({"at": time.monotonic(), "kind": kind, "text": text}, ensure_ascii=False)
        with self._lock:
            self._file.write(line + "\n")
            self._file.flush()


if speechserver is not None:

    class SpeechServer(speechserver.SpeechServer):
        """Orca's speech server interface over the transcript."""

        _server = None

        @staticmethod
        def getFactoryName():
            return "Transcript"

        @staticmethod
        def getSpeechServers():
            return [SpeechServer.getSpeechServer()]

        @staticmethod
        def getSpeechServer(info=None):
            if SpeechServer._server is None:
                SpeechServer._server = SpeechServer()
            return SpeechServer._server

        @staticmethod
        def shutdownActiveServers():
            if SpeechServer._server is not None:
                SpeechServer._server.shutdown()

        def __init__(self):
            super().__init__()
            self._transcript = Transcript(os.environ[TRANSCRIPT_VARIABLE])

        def getInfo(self):
            return ["Transcript", MODULE]

        def getVoiceFamilies(self):
            return []

        def speak(self, text=None, acss=None, interrupt=True):
            if text:
                self._transcript.write("speak", text)

        def speakCharacter(self, character, acss=None):
            self._transcript.write("character", character)

        def speakKeyEvent(self, event, acss=None):
            self._transcript.write("key", f"{event.getKeyName()} {event.getLockingStateString()}".strip())

        def sayAll(self, utteranceIterator, progressCallback):
            from gi.repository import GLib

            GLib.idle_add(self._say_all, utteranceIterator, progressCallback)

        def _say_all(self, iterator, callback):
            # One piece each time the main loop is idle, as speech-dispatcher's
            # server does, each reported completed as soon as it is written.
            try:
                context, _acss = next(iterator)
            except StopIteration:
                return False
            self._transcript.write("say-all", context.utterance)
            context.currentOffset = context.endOffset
            callback(context.copy(), speechserver.SayAllContext.COMPLETED)
            return True

        def stop(self):
            self._transcript.write("stop", "")

        def shutdown(self):
            SpeechServer._server = None

        def reset(self, text=None, acss=None):
            pass


def main() -> int:
    if TRANSCRIPT_VARIABLE not in os.environ:
        print(f"{MODULE}: set {TRANSCRIPT_VARIABLE} to the transcript's path", file=sys.stderr)
        return 2
    if "--replace" in sys.argv or "-r" in sys.argv:
        print(f"{MODULE}: --replace would end other Orcas", file=sys.stderr)
        return 2
    # Orca imports its speech server by name from its path: this folder.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from orca import settings

    settings.speechServerFactory = MODULE
    settings.speechFactoryModules = [MODULE]
    settings.speechServerInfo = None
    settings.enableBraille = False
    settings.enableSound = False

    launcher = runpy.run_path(ORCA, run_name="transcribing_orca_launcher")
    orca_main = launcher["main"]
    orca_main.__globals__["otherOrcas"] = lambda: []
    orca_main.__globals__["setProcessName"] = lambda name: False
    sys.argv[0] = ORCA
    return orca_main()


if __name__ == "__main__":
    sys.exit(main())
