# Shared by the scripts beside it: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${PELDRAM_JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v wanted=" $* " '
            /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
            on && /^[a-z]/' "$root/scripts/packages.txt"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    command -v apt-get >/dev/null || fail "this is not Debian; install the equivalents of: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "run this as root once, or install these packages: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 || fail "could not update the package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2 || fail "could not install: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING >&2 || fail "could not configure the $preset build"
    fi
    cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}" >&2 || fail "the $preset build failed"
}
