#!/usr/bin/env bash
# Every C++ source of the project is formatted as .clang-format says.
# Usage: clang_format_test.sh <source folder>
set -u
root="$(cd "$1" && pwd)"
format="$(command -v clang-format-14 || command -v clang-format)" || {
    echo "skipped: clang-format is not installed (Debian package clang-format)"
    exit 77
}
cd "$root"
mapfile -t files < <(find ephemeris views playback app information video tests bench \
    \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
if ! "$format" --dry-run -Werror "${files[@]}"; then
    echo "FAIL: run $format -i on the files above"
    exit 1
fi
echo "ok: ${#files[@]} files formatted as .clang-format says"
