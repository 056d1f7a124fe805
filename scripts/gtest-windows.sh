#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's googletest sources with
# MinGW-w64, once, into a cache folder keyed by version; prints its prefix as
# the last line on stdout. The build's output goes to a log in the work folder;
# a failure prints the log's last lines and its path to stderr.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

version=$(dpkg-query -W -f='${Version}' googletest)
key=$(printf '%s\n' "$version" "$(sha256sum <"$toolchain")" | sha256sum | cut -c1-10)
cache=${RP_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/recording-planner}
prefix=$cache/googletest-${version%%-*}-mingw64-$key

if [[ ! -f $prefix/.complete ]]; then
    work=$cache/work/googletest-mingw64
    rm -rf "$work" "$prefix"
    source "$root/scripts/build-log.sh"
    build_log_start "GoogleTest ${version%%-*} for Windows" "$work/build.log"
    cmake -S /usr/src/googletest -B "$work" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_GMOCK=OFF
    cmake --build "$work" -j"${RP_JOBS:-$(nproc)}"
    cmake --install "$work"
    touch "$prefix/.complete"
    build_log_done
fi
echo "$prefix"
