#!/usr/bin/env bash
# Builds GoogleTest for 64-bit Windows from Debian's googletest sources with
# MinGW-w64, once, into a cache folder keyed by version; prints its prefix.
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
    cmake -S /usr/src/googletest -B "$work" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$work" -j"${RP_JOBS:-$(nproc)}" >/dev/null
    cmake --install "$work" >/dev/null
    touch "$prefix/.complete"
fi
echo "$prefix"
