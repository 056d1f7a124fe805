#!/usr/bin/env bash
# The Windows stage: Qt and libxlsxwriter for Windows built from Debian's
# source (once, into a cache), the program and its tests cross-built with
# MinGW-w64, the installer and the portable zip, then every test under Wine
# and the installer test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/stages.sh
stage "Packages"
# fonts-wine: Wine's own Windows fonts (Tahoma among them), which the window asks for.
bash scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis ninja-build dpkg-dev \
    googletest qt6-base-dev-tools libxlsxwriter-dev libz-mingw-w64-dev xvfb xdotool imagemagick \
    locales python3-openpyxl
jobs=${RP_JOBS:-$(nproc)}
export RP_JOBS=$jobs
build=build-windows

stage "Qt, GoogleTest and libxlsxwriter for Windows (built once, then cached)"
qt=$(bash scripts/qt-windows.sh | tail -n1)
gtest=$(bash scripts/gtest-windows.sh | tail -n1)
xlsxwriter=$(bash scripts/xlsxwriter-windows.sh | tail -n1)
echo "Qt: $qt"
echo "libxlsxwriter: $xlsxwriter"

stage "Windows build"
# nlohmann-json is header-only and MinGW's search stays inside its own root:
# the build gets a folder that holds only the host's nlohmann/, never all of
# /usr/include, whose headers are the host's own.
nlohmann="$PWD/$build/nlohmann-include"
mkdir -p "$nlohmann"
ln -sfn /usr/include/nlohmann "$nlohmann/nlohmann"
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DGTest_DIR="$gtest/lib/cmake/GTest" \
    -DRP_XLSXWRITER_INCLUDE_DIR="$xlsxwriter/include" \
    -DRP_XLSXWRITER_LIBRARY="$xlsxwriter/lib/libxlsxwriter.a" \
    -DRP_NLOHMANN_INCLUDE_DIR="$nlohmann"
cmake --build "$build" -j"$jobs"

stage "Installer and portable zip"
cmake --build "$build" --target windows-packages

stage "Tests under Wine, the screenshots and the installer test"
bash tests/windows/run-tests.sh "$build"
stage
