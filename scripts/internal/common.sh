# Sourced by the scripts: the project's places, and how Wine prefixes are made, entered and removed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build

export WINEDEBUG=${WINEDEBUG:--all}
# With the debugger enabled, a crashed program would wait in it for ever.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml=;winemenubuilder.exe=d;hh.exe=n,b"
# Wine converts file names and arguments by the locale.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '<${db:Status-Status} ${Package}>' "$@" 2>/dev/null || true)
    for package; do
        [[ $installed == *"<installed $package>"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    # One unreachable source need not stop the installation, which fails by itself if it lacks something.
    "${as_root[@]}" apt-get -qq update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -y --no-install-recommends install "${missing[@]}" >&2
}

# build_targets [TARGET...]: builds, one caller at a time, and says nothing unless that fails.
build_targets() {
    local log
    log=$(flock -o "$build" cmake --build "$build" ${1:+--target "$@"} -- -k 0 2>&1) && return
    grep -vE '^(\[[0-9]+/[0-9]+\] |(: && )?/usr/bin/)' <<<"$log" >&2
    return 1
}

# clone_prefix FROM: makes $WINEPREFIX out of hard links, with a registry of its own.
clone_prefix() {
    mkdir -p "$WINEPREFIX"
    cp -al "$1/." "$WINEPREFIX"
    cp --remove-destination "$1"/*.reg "$WINEPREFIX"
    rm -f "$WINEPREFIX/wineserver"
}

# Links the stand-ins, as they are built now, into $WINEPREFIX.
lay_standins() {
    cp -alf "$build/standins/drive_c/." "$WINEPREFIX/drive_c"
}

# Starts the background programs of $WINEPREFIX, which would otherwise hold the caller's output open.
boot_prefix() {
    { wineserver -p3 && timeout 60 wine cmd /c exit || true; } </dev/null >/dev/null 2>&1
}

# Ends every process of $WINEPREFIX.
stop_prefix() {
    [[ -s $WINEPREFIX/wineserver ]] || return 0
    wineserver -k 2>/dev/null || true
    wineserver -w
    # That file names the folder of the server's socket.
    rm -rf "${TMPDIR:-/tmp}/$(tr -d '\0' <"$WINEPREFIX/wineserver")" "$WINEPREFIX/wineserver"
}

remove_prefix() {
    stop_prefix
    rm -rf "$WINEPREFIX"
}
