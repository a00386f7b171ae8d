# Shared by the scripts: goes to the project's folder, installs packages and builds.

set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

BUILD_PACKAGES=(g++ make cmake libsdl2-dev)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" libgtest-dev libx11-dev libxfixes-dev libxtst-dev libfaketime
    xvfb x11-xkb-utils xkb-data openbox wmctrl xdotool)

# Installs those of the named Debian packages that are missing.
require_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu. Your distribution's versions of these are needed: $*"
        return
    fi
    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f '${db:Status-Abbrev}\n' "$package" 2>/dev/null) != *[hi]i* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi

    echo "Installing: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. Please run as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    # One unreachable package source need not stop the others.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a preset of CMakePresets.json into build/PRESET; more arguments go to the build.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF >/dev/null
    echo "Building ($preset) ..."
    cmake --build "build/$preset" --parallel "$(nproc)" "$@"
}
