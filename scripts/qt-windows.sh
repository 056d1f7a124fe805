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
    -DFEATURE_opengl=ON
    -DFEATURE_testlib=ON
    -DFEATURE_printsupport=ON
    -DFEATURE_widgets=ON
    -DFEATURE_style_windowsvista=ON
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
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
flock 9
if [[ -f $stamp ]]; then
    echo "$prefix"
    exit 0
fi

# Keyed like the result, so an interrupted build picks up where it stopped.
work=$cache/work/qt-$upstream-mingw64-$key
mkdir -p "$work"
log=$work/build.log
source "$root/scripts/build-log.sh"
build_log_start "Qt $upstream for Windows" "$log"

# A private apt configuration: the system's sources as deb-src, its own
# lists and archives folders, so the system's apt state is left alone.
fetch_source() {
    local apt=$work/apt
    rm -rf "$apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/archives/partial" "$apt/src"
    : >"$apt/sources.list"
    [[ -f /etc/apt/sources.list ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list"
    for f in /etc/apt/sources.list.d/*.list; do
        [[ -f $f ]] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    local conf=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt"
        -o "Dir::Cache::archives=$apt/archives"
        -o "Debug::NoLocking=1"
        -o "APT::Sandbox::User=$(id -un)"
    )
    apt-get "${conf[@]}" update -q
    (cd "$apt/src" && apt-get "${conf[@]}" source -q "qt6-base=$qt_version")
    rm -rf "$work/src"
    mv "$(find "$apt/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')" "$work/src"
}

[[ -f $work/src/CMakeLists.txt ]] || fetch_source

rm -rf "$prefix"
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}"
cmake --build "$work/build" -j"${RP_JOBS:-$(nproc)}"
cmake --install "$work/build"
cp "$work/src/LICENSES/LGPL-3.0-only.txt" "$prefix/LICENSE.LGPL-3.0" 2>/dev/null \
    || cp "$work/src/LICENSE.LGPL3" "$prefix/LICENSE.LGPL-3.0"
printf 'qt6-base %s\n' "$qt_version" >"$prefix/SOURCE"
touch "$stamp"
build_log_done
echo "$prefix"
