# Shared by scripts/run and scripts/test: install what the build needs, then configure and build.
# Sourced, not run.

KESTREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KESTREL_PACKAGES=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                  libncurses-dev tmux zip unzip python3 groff-base clang libclang-rt-14-dev
                  libcommons-cli-java)

kestrel_install_packages() {
    local missing=()
    for pkg in "${KESTREL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq \
        && DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# kestrel_build DIR [cmake options...]
kestrel_build() {
    local dir=$1
    shift
    cmake -S "$KESTREL_ROOT" -B "$KESTREL_ROOT/$dir" -G Ninja "$@" >/dev/null \
        && cmake --build "$KESTREL_ROOT/$dir"
}
