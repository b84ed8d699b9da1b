#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as `cmake --install`
# does for a user, and checks what a desktop needs: the program, its menu
# entry, icon and AppStream metainfo, each valid and naming the others.
# Usage: install_test.sh <build dir> <app id>
set -u
build_dir="$1"
app_id="$2"

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (packages desktop-file-utils and appstream; scripts/test installs them)"
        exit 77
    fi
done

prefix="$(mktemp -d /tmp/sirius-install.XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! output="$(cmake --install "$build_dir" --prefix "$prefix" 2>&1)"; then
    echo "$output"
    echo "FAIL: cmake --install"
    exit 1
fi

program="$prefix/bin/sirius-system"
desktop="$prefix/share/applications/$app_id.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
manual="$prefix/share/man/man1/sirius-system.1.gz"
changelog="$prefix/share/doc/sirius-system/changelog.gz"

[ -x "$program" ] || fail "$program is missing or not executable"
for file in "$desktop" "$icon" "$metainfo" "$manual" "$changelog"; do
    [ -s "$file" ] || fail "$file is missing or empty"
done
[ "$failures" -eq 0 ] || exit 1

# desktop-file-validate prints hints (two main categories) but fails only on errors.
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
# The whole tree: metainfo, desktop entry and icon found and consistent.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree $prefix"

# The entry starts the installed program and shows the installed icon.
grep -qx "Exec=sirius-system" "$desktop" || fail "desktop entry does not run sirius-system"
grep -qx "Icon=$app_id" "$desktop" || fail "desktop entry does not name the icon $app_id"
grep -qx "Name=Bewegung des Sirius-Systems" "$desktop" || fail "desktop entry has the wrong name"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $app_id.desktop"
grep -q "<binary>sirius-system</binary>" "$metainfo" || fail "metainfo does not provide the binary"
grep -q "<svg" "$icon" || fail "$icon is not an SVG picture"

# The presentation action starts the program at the screen's size.
grep -qx "Actions=presentation;" "$desktop" || fail "desktop entry lacks the presentation action"
grep -qx "Exec=sirius-system --zoom fit" "$desktop" || fail "presentation action does not run --zoom fit"
grep -qx "Name=Präsentation (bildschirmfüllend)" "$desktop" || fail "presentation action has the wrong name"

# The manual page names every option and reads without errors.
for option in zoom lang export-csv help version; do
    zcat "$manual" | sed "s/\\\\-/-/g" | grep -qF -- "--$option" || fail "manual page lacks --$option"
done
if command -v man >/dev/null 2>&1; then
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man reports: $warnings"
fi

if [ "$failures" -eq 0 ]; then
    echo "ok: program, desktop entry, icon and metainfo installed and valid"
fi
exit $((failures > 0))
