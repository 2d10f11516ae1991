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
    local - held
    set -o pipefail
    held=$(mktemp)
    if ! cmake --build "$root/build/$preset" --parallel "$jobs" --target "${@:-all}" 2>&1 | show_work "$held" >&2; then
        cat "$held" >&2
        rm -f "$held"
        fail "the $preset build failed"
    fi
    rm -f "$held"
}

# show_work FILE: passes the build's output on from its first line of real work. When there is none, the lines go to
# FILE instead, for the case that the build failed anyway.
show_work() {
    awk -v held_file="$1" '
        shown { print; fflush(); next }
        /^\[0\/[0-9]+\] Re-checking globbed directories/ || /^ninja: no work to do/ { held = held $0 "\n"; next }
        { shown = 1; printf "%s", held; print; fflush() }
        END { if (!shown) printf "%s", held > held_file }'
}
