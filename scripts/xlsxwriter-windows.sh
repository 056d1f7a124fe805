#!/usr/bin/env bash
# Builds libxlsxwriter for 64-bit Windows from Debian's own libxlsxwriter
# source (the version of the host's libxlsxwriter-dev) with MinGW-w64, as a
# static library on MinGW's static zlib (libz-mingw-w64-dev), once: the result
# lands in the cache folder Qt's build uses, keyed by version, options and
# toolchain, and a complete cache makes this a no-op. The build's output goes
# to a log whose end is printed when it fails.
#
#   scripts/xlsxwriter-windows.sh           build when missing, then print the prefix
#   scripts/xlsxwriter-windows.sh --prefix  print the prefix only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

version=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)
upstream=${version%-*}
upstream=${upstream#*:}
zlib_version=$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DBUILD_TESTS=OFF
    -DBUILD_EXAMPLES=OFF
    # Its own copies of minizip and the MD5 code; zlib is MinGW's.
    -DUSE_SYSTEM_MINIZIP=OFF
    -DUSE_OPENSSL_MD5=OFF
    # Numbers written the same in every locale.
    -DUSE_DTOA_LIBRARY=ON
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
)
key=$(printf '%s\n' "$version" "$zlib_version" "${options[@]}" "$(sha256sum <"$toolchain")" \
    | sha256sum | cut -c1-10)
cache=${RP_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/recording-planner}
prefix=$cache/libxlsxwriter-$upstream-mingw64-$key
stamp=$prefix/.complete

if [[ ${1:-} == --prefix || -f $stamp ]]; then
    echo "$prefix"
    exit 0
fi

# A second run waits for a build in progress instead of starting over beneath it.
mkdir -p "$cache"
exec 9>"$cache/xlsxwriter-windows.lock"
flock 9
if [[ -f $stamp ]]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work/libxlsxwriter-$upstream-mingw64-$key
mkdir -p "$work"
log=$work/build.log
source "$root/scripts/build-log.sh"
build_log_start "libxlsxwriter $upstream for Windows" "$log"

# shellcheck source=scripts/debian-source.sh
source "$root/scripts/debian-source.sh"
[[ -f $work/src/CMakeLists.txt ]] || debian_source libxlsxwriter "$version" "$work" "$work/src"

rm -rf "$prefix" "$work/build"
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}"
cmake --build "$work/build" -j"${RP_JOBS:-$(nproc)}"
cmake --install "$work/build"
[[ -f $prefix/lib/libxlsxwriter.a && -f $prefix/include/xlsxwriter.h ]]
cp "$work/src/License.txt" "$prefix/LICENSE.libxlsxwriter"
printf 'libxlsxwriter %s\n' "$version" >"$prefix/SOURCE"
touch "$stamp"
build_log_done
echo "$prefix"
