#!/usr/bin/env bash
# clang-tidy over the product code (every translation unit of ephemeris/,
# views/, playback/, information/, video/ and app/, and through them the
# project's headers) with the checks of .clang-tidy: Qt's naming scheme and a
# few checks that catch real faults. Any finding fails.
# Usage: clang_tidy_test.sh <build folder with compile_commands.json> <source folder>
set -u
build="$1"
root="$(cd "$2" && pwd)"
runner="$(command -v run-clang-tidy-14 || command -v run-clang-tidy)" || {
    echo "skipped: run-clang-tidy is not installed (Debian package clang-tidy)"
    exit 77
}
tidy="$(command -v clang-tidy-14 || command -v clang-tidy)"
# app/'s own code lies in its subfolders; the information picture at its top
# moves to information/, which is checked.
files="^$root/((ephemeris|views|playback|information|video)/.*|app/(main|[^/]+/[^/]+))\\.cpp\$"
output="$("$runner" -p "$build" -clang-tidy-binary "$tidy" -j "$(nproc)" -quiet "$files" 2>&1)"
status=$?
# Only the findings, not the command lines.
grep -E "(error|warning): " <<<"$output" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
if [ "$status" -ne 0 ]; then
    echo "FAIL: clang-tidy found the above in the product code"
    exit 1
fi
echo "ok: clang-tidy finds nothing in the product code"
