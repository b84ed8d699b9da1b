#!/usr/bin/env bash
# Builds the Debian package with cpack into a temporary folder and checks it
# with lintian: no errors and no warnings.
# Usage: package_test.sh <build dir>
set -u
build_dir="$1"

for tool in cpack lintian dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (packages cmake, lintian and dpkg-dev; scripts/test installs them)"
        exit 77
    fi
done

work="$(mktemp -d /tmp/sirius-package.XXXXXX)"
trap 'rm -rf "$work"' EXIT
if ! output="$(cd "$build_dir" && cpack -G DEB -B "$work" 2>&1)"; then
    echo "$output"
    echo "FAIL: cpack"
    exit 1
fi
package="$(ls "$work"/sirius-system_*.deb 2>/dev/null | head -n 1)"
if [ -z "$package" ]; then
    echo "FAIL: cpack made no package"
    exit 1
fi
echo "package: $(basename "$package")"
dpkg-deb --contents "$package" | grep -E "man1/sirius-system.1.gz|doc/sirius-system/changelog.gz"

# Root is what the test runs as here; lintian only says it would rather not.
report="$(lintian --fail-on none --tag-display-limit 0 "$package" 2>&1 |
    grep -v "running with root privileges is not recommended")"
echo "$report"
if echo "$report" | grep -qE "^(E|W): "; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
echo "ok: lintian reports no errors and no warnings"
