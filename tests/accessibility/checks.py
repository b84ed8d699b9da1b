"""Named checks for the screen-reader tests, each reported as it is made, and
the test's verdict at the end.

A test names the checks that fail against today's program in a table of its
own, each with one line on why:

    KNOWN_FAILING = {
        "the time bar speaks the year": "its value is the step number (1183), not 1862,1",
    }
    checks = Checks(KNOWN_FAILING)

Such a check is still made and reported (EXPECTED FAILURE, with the figures),
but does not fail the test. When the program is mended it reports NOW
PASSING: take its name off the table, and from then on it is strict. A name
on the table that no check used is reported too, so the table cannot go stale
unnoticed.
"""

from __future__ import annotations


class Checks:
    def __init__(self, known_failing: dict[str, str] | None = None):
        self.known_failing = dict(known_failing or {})
        self.passed: list[str] = []
        self.failed: list[str] = []
        self.expected_failures: list[str] = []
        self.now_passing: list[str] = []
        self._used: set[str] = set()

    def report(self, name: str, ok: bool, detail: str = "") -> bool:
        """Reports the check `name` and returns `ok`."""
        self._used.add(name)
        why = self.known_failing.get(name)
        suffix = f": {detail}" if detail else ""
        if why is None:
            (self.passed if ok else self.failed).append(name)
            print(f"{'PASS' if ok else 'FAIL'}: {name}{suffix}", flush=True)
        elif ok:
            self.now_passing.append(name)
            print(f"NOW PASSING (known failing until now, take it off the list): {name}{suffix}", flush=True)
        else:
            self.expected_failures.append(name)
            print(f"EXPECTED FAILURE: {name}{suffix} [known: {why}]", flush=True)
        return ok

    def text(self, name: str, actual: str | None, expected: str) -> bool:
        shown = "nothing" if actual is None else repr(actual)
        return self.report(name, actual == expected, f"expected {expected!r}, got {shown}")

    def summary(self, test: str, completed: bool, seconds: float) -> int:
        """Prints the verdict and returns the exit code: 0 when every
        ordinary check passed and the test ran to its end."""
        unused = sorted(set(self.known_failing) - self._used)
        if completed:
            for name in unused:
                print(f"NOTE: {name!r} is on the known-failing list but no check has that name")
        for name in self.expected_failures:
            print(f"  expected failure: {name}")
        for name in self.now_passing:
            print(f"  now passing, take it off the known-failing list: {name}")
        counts = (f"{len(self.passed)} passed, {len(self.failed)} failed, "
                  f"{len(self.expected_failures)} expected failures, {len(self.now_passing)} now passing")
        if completed and not self.failed:
            print(f"{test} passed in {seconds:.0f} s: {counts}")
            return 0
        for name in self.failed:
            print(f"  failed: {name}")
        print(f"{test} FAILED in {seconds:.0f} s: {counts}" + ("" if completed else ", the test stopped early"))
        return 1
