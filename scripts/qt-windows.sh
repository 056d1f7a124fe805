#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source (the version
# the host's Qt tools have) with MinGW-w64, once: the result lands in a cache
# folder keyed by version and options, and a complete cache makes this a no-op.
# Only what the program and its tests use is built. The build's output goes to
# a log in the work folder; a failure prints the log's last lines and its path
# to stderr. The prefix is always the last line on stdout.
#
#   scripts/qt-windows.sh           build when missing, then print the prefix
#   scripts/qt-windows.sh --prefix  print the prefix only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${qt_version%%+*}
upstream=${upstream#*:}

options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_vulkan=OFF
    # Qt 6.4's windows platform plugin does not build without OpenGL.
    -DFEATURE_opengl=ON
    # Unused: the program draws with Windows' own fonts and ships no offscreen
    # platform (which needs FreeType).
    -DFEATURE_freetype=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_printsupport=ON
    -DFEATURE_widgets=ON
    -DFEATURE_style_windowsvista=ON
    # JPEG from Qt's own libjpeg, for quote logos.
    -DFEATURE_jpeg=ON
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_gif=OFF
    # The program ships the plain windows platform plugin only, not the
    # Direct2D one. (Turning Direct2D off as a whole drops the DirectWrite font
    # engine that Qt's Windows print engine calls, and PrintSupport fails to link.)
    -DFEATURE_direct2d1_1=OFF
    # Debian's tarball has no wintab.h.
    -DFEATURE_tabletevent=OFF
)
key=$(printf '%s\n' "$qt_version" "${options[@]}" "$(sha256sum <"$toolchain")" | sha256sum | cut -c1-10)
cache=${RP_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/recording-planner}
prefix=$cache/qt-$upstream-mingw64-$key
stamp=$prefix/.complete

if [[ ${1:-} == --prefix ]]; then
    echo "$prefix"
    exit 0
fi
if [[ -f $stamp ]]; then
    echo "$prefix"
    exit 0
fi

# A second run waits for a build in progress instead of starting over beneath it.
mkdir -p "$cache"
exec 9>"$cache/qt-windows.lock"
if ! flock -n 9; then
    echo "Qt for Windows: waiting for the build in progress (started by scripts/qt-windows-early.sh?)"
    flock 9
fi
if [[ -f $stamp ]]; then
    echo "$prefix"
    exit 0
fi
# What this build needs of the system, so that it can also start on its own.
bash "$root/scripts/deps.sh" g++-mingw-w64-x86-64-posix ninja-build dpkg-dev qt6-base-dev-tools

# Keyed like the result, so an interrupted build picks up where it stopped.
work=$cache/work/qt-$upstream-mingw64-$key
mkdir -p "$work"
log=$work/build.log
source "$root/scripts/build-log.sh"
build_log_start "Qt $upstream for Windows" "$log"

# shellcheck source=scripts/debian-source.sh
source "$root/scripts/debian-source.sh"
[[ -f $work/src/CMakeLists.txt ]] || debian_source qt6-base "$qt_version" "$work" "$work/src"

rm -rf "$prefix"
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}"
cmake --build "$work/build" -j"${RP_JOBS:-$(nproc)}"
cmake --install "$work/build"
cp "$work/src/LICENSES/LGPL-3.0-only.txt" "$prefix/LICENSE.LGPL-3.0" 2>/dev/null \
    || cp "$work/src/LICENSE.LGPL3" "$prefix/LICENSE.LGPL-3.0"
# The JPEG plugin carries Qt's copy of libjpeg-turbo, whose licences go with it.
jpeg=$work/src/src/3rdparty/libjpeg
cat "$jpeg/COPYRIGHT.txt" "$jpeg/LICENSE" "$jpeg/ijg-license.txt" >"$prefix/LICENSE.libjpeg-turbo"
printf 'qt6-base %s\n' "$qt_version" >"$prefix/SOURCE"
touch "$stamp"
build_log_done
echo "$prefix"
