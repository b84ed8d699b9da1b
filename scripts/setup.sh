# Shared by scripts/run, scripts/test and scripts/bench: installs what the
# project needs with apt-get and configures the build folder.
# Sourced, not run.

SIRIUS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SIRIUS_BUILD="${SIRIUS_BUILD:-$SIRIUS_ROOT/build}"

# Everything the whole project needs on a fresh Debian 12 or Ubuntu 22.04+.
SIRIUS_PACKAGES=(
    g++ make cmake ninja-build pkg-config
    qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    libgtest-dev libbenchmark-dev clang-tidy clang-format
    fonts-liberation fonts-dejavu-core poppler-utils
    libqt6svg6
    xvfb xauth xdotool xclip x11-utils x11-apps openbox python3 time bc valgrind
    # orca: the screen reader of tests/accessibility's lesson, its speech
    # written to a file (about 27 MB to fetch, 130 MB installed).
    at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 orca
    desktop-file-utils appstream dpkg-dev file help2man lintian
)

sirius_install_packages() {
    local missing=()
    local pkg
    for pkg in "${SIRIUS_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: these packages are missing and apt-get is not available to install them:" >&2
        echo "  ${missing[*]}" >&2
        echo "Install them with your system's package manager, then run this command again." >&2
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: installing ${missing[*]} needs root rights, and sudo is not available." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# sirius_build [extra cmake arguments...]: configure (once) and build in
# parallel, in $SIRIUS_BUILD.
sirius_build() {
    sirius_build_in "$SIRIUS_BUILD" "$@"
}

# sirius_build_in <folder> [extra cmake arguments...]
sirius_build_in() {
    local folder="$1"
    shift
    local generator=()
    if [ ! -f "$folder/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
        generator=(-G Ninja)
    fi
    cmake -S "$SIRIUS_ROOT" -B "$folder" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$folder" --parallel "$(nproc)"
}

# Qt complains when XDG_RUNTIME_DIR is unset; give it a private folder.
sirius_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
        XDG_RUNTIME_DIR="$(mktemp -d /tmp/sirius-runtime.XXXXXX)"
        chmod 700 "$XDG_RUNTIME_DIR"
        export XDG_RUNTIME_DIR
    fi
}
