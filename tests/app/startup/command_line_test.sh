#!/usr/bin/env bash
# The program on a terminal without a display: --help, --version and mistakes
# on the command line are answered there, with Qt's wording and exit codes.
# Usage: command_line_test.sh <program>
set -u
program="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run <expected exit code> <arguments...>: runs without any display, in English.
run() {
    local expected="$1"
    shift
    out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL= LANG=en_US.UTF-8 \
        "$program" "$@" 2>"$errors_file")"
    local code=$?
    err="$(cat "$errors_file")"
    [ "$code" -eq "$expected" ] || fail "$*: exit code $code, expected $expected (stderr: $err)"
}
errors_file="$(mktemp)"
trap 'rm -f "$errors_file"' EXIT

run 0 --help
for option in --zoom --lang --export-csv --export-pdf --mode --stars --chart --year --skip-info --labels --help --version; do
    grep -q -- "$option" <<<"$out" || fail "--help does not list $option"
done
grep -q "^Usage: sirius-system \[options\]" <<<"$out" || fail "--help: usage line is \"$(head -n 1 <<<"$out")\""

run 0 --version
[ "$out" = "sirius-system 1.1.0" ] || fail "--version printed \"$out\""

run 1 --bogus
[ "$err" = "sirius-system: Unknown option 'bogus'." ] || fail "--bogus: \"$err\""
run 1 --zoom 12
grep -q '^sirius-system: .*"12".*--zoom' <<<"$err" || fail "--zoom 12: \"$err\""
run 1 --lang fr
grep -q '^sirius-system: .*"fr".*--lang' <<<"$err" || fail "--lang fr: \"$err\""
run 1 picture.png
grep -q '^sirius-system: .*"picture.png"' <<<"$err" || fail "picture.png: \"$err\""

# The lesson's scene options: every value they cannot take and every
# combination a mode lacks is refused before any window, naming the option
# and what it takes. (The scenes they do take are checked in the window by
# the lesson tools' tests.)
# refuse "<arguments>" "<what the message names>"
refuse() {
    local arguments="$1" named="$2"
    # shellcheck disable=SC2086
    run 1 $arguments
    grep -q -- "^sirius-system: .*$named" <<<"$err" || fail "$arguments: \"$err\" does not name $named"
}
refuse "--mode Coupled" '"Coupled" for --mode: proper, coupled or ellipse'
refuse "--stars b" '"b" for --stars: a or ab'
refuse "--chart center" '"center" for --chart: plain, paths, centre or axes'
refuse "--year 1743.84" '"1743.84" for --year: a year from 1743.9 to 2044.7'
refuse "--year 2044.75" '"2044.75" for --year'
refuse "--year abc" '"abc" for --year'
refuse "--mode proper --stars a" '--stars applies only to --mode coupled, not to --mode proper'
refuse "--mode ellipse --stars ab" '--stars applies only to --mode coupled, not to --mode ellipse'
refuse "--mode coupled --chart axes" '--chart axes applies only to --mode ellipse'
refuse "--chart axes" '--chart axes applies only to --mode ellipse'
refuse "--mode coupled --chart centre" '--chart centre applies only to --mode coupled with --stars ab'
refuse "--stars a --chart centre" '--chart centre applies only to --mode coupled with --stars ab'
refuse "--mode proper --chart paths" '--chart paths applies only to --mode coupled or --mode ellipse'
refuse "--chart plain" '--chart plain applies only to --mode coupled or --mode ellipse'
refuse "--export-csv - --year 1900" '--export-csv opens no window'
# Two mistakes, two lines.
run 1 --mode x --stars y
[ "$(grep -c '^sirius-system: ' <<<"$err")" -eq 2 ] || fail "--mode x --stars y: \"$err\""
[ -z "$out" ] || fail "a refused scene printed \"$out\""

# The table without a window: 1531 rows after the header, RFC 4180 in English.
run 0 --export-csv -
lines="$(wc -l <<<"$out")"
[ "$lines" -eq 1532 ] || fail "--export-csv -: $lines lines, expected 1532"
grep -q "^1,1743.9296,1894.3148,0.0001," <<<"$out" || fail "--export-csv -: first row \"$(sed -n 2p <<<"$out")\""
folder="$(mktemp -d)"
run 0 --export-csv "$folder/table.csv"
[ "$(wc -l <"$folder/table.csv")" -eq 1532 ] || fail "--export-csv FILE: the file is not whole"
run 1 --export-csv "$folder/missing/table.csv"
grep -q "^sirius-system: .*$folder/missing/table.csv" <<<"$err" || fail "failed export: \"$err\""
[ -z "$(ls -A "$folder/missing" 2>/dev/null)" ] || fail "failed export left something behind"
env -u DISPLAY LANG=en_US.UTF-8 "$program" --export-csv - >/dev/full 2>"$errors_file"
[ $? -eq 1 ] || fail "--export-csv - on a full device: not exit code 1"

# The printed page without a window: one PDF page, written whole or not at all.
run 0 --export-pdf "$folder/page.pdf" --mode ellipse --chart paths --year 1862.1 --labels
head -c 5 "$folder/page.pdf" | grep -q "^%PDF-" || fail "--export-pdf FILE: not a PDF"
run 1 --export-pdf "$folder/missing/page.pdf"
grep -q "^sirius-system: .*$folder/missing/page.pdf" <<<"$err" || fail "failed page: \"$err\""
[ ! -e "$folder/missing" ] || fail "failed page left something behind"
rm -rf "$folder"

# German, the default: the help and Qt's own words in German.
out="$(env -u DISPLAY LANGUAGE= LC_ALL= LANG=C "$program" --help 2>&1)"
grep -q "^Aufruf: sirius-system" <<<"$out" || fail "German --help: \"$(head -n 1 <<<"$out")\""
out="$(env -u DISPLAY LANGUAGE= LC_ALL= LANG=C "$program" --chart axes --mode coupled 2>&1)"
[ "$out" = "sirius-system: --chart axes gilt nur für --mode ellipse." ] || fail "German refusal: \"$out\""

[ "$failures" -eq 0 ] && echo "ok: help, version and mistakes answered without a display"
exit $((failures > 0))
