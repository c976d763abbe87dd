# Shared by ./play, ./test and ./bench, which set `root` and then source this.

# Installs the missing packages of tools/packages.txt; with "test", those for testing too.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v use="${1:-}" '!/^#/ && NF && ($2 == "" || $2 == use) { print $1 }' "$root/tools/packages.txt")
    if ! command -v apt-get >/dev/null; then
        command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
        echo "Yumbo needs your distribution's equivalents of these Debian packages:" $wanted >&2
        exit 1
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    ninja -C "$root/build/$preset" "$@" >&2
}
