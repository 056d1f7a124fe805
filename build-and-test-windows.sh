#!/usr/bin/env bash
# The Windows stage: Qt for Windows built from Debian's source (once, into a
# cache), the program and its tests cross-built with MinGW-w64, the installer
# and the portable zip, then every test under Wine and the installer test.
# Each stage's wall and CPU time is printed; the Qt and GoogleTest builds
# keep their full output in a log and print its end when they fail.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/stages.sh
stage "Packages"
# fonts-wine: Wine's own Windows fonts (Tahoma among them), which the window asks for.
bash scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis zip ninja-build dpkg-dev \
    googletest qt6-base-dev-tools xvfb xdotool imagemagick locales
jobs=${RP_JOBS:-$(nproc)}
export RP_JOBS=$jobs
build=build-windows

stage "Qt for Windows (cached)"
# The scripts print the prefix last; their progress and errors go to stderr.
qt=$(bash scripts/qt-windows.sh)
qt=${qt##*$'\n'}
echo "Qt: $qt"
stage "GoogleTest for Windows (cached)"
gtest=$(bash scripts/gtest-windows.sh)
gtest=${gtest##*$'\n'}
echo "GoogleTest: $gtest"

stage "Windows build"
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRP_WERROR=ON \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DGTest_DIR="$gtest/lib/cmake/GTest"
cmake --build "$build" -j"$jobs"

stage "Installer and portable zip"
cmake --build "$build" --target windows-packages

stage "Tests under Wine"
bash tests/windows/run-tests.sh "$build"
stage
