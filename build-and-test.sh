#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer. Widget tests run headless.
# Both also run the program on a real display (Xvfb) through the
# accessibility tree (CTest label e2e). Last, a clang build runs each fuzz
# target briefly from its seed corpus. Every build treats a compiler warning
# as an error. Each stage's wall and CPU time is printed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/stages.sh
stage "Packages"
# clang and its runtime libraries (libFuzzer among them) for the fuzz stage;
# a display server, an input tool, the accessibility bus and its Python
# binding, a session bus and a screenshot tool for the end-to-end stage;
# pdftotext and pdfinfo to read the saved reports back; the desktop's tools
# that check the installed menu entry, file type and AppStream data; openpyxl
# to read the saved spreadsheets back; Qt's lupdate, to check that the texts a
# user reads reach a translator.
bash scripts/deps.sh clang libclang-rt-dev \
    xvfb xdotool at-spi2-core python3-pyatspi dbus-x11 imagemagick poppler-utils \
    desktop-file-utils appstream shared-mime-info libglib2.0-bin python3-openpyxl \
    qt6-l10n-tools

# CI goes on to the Windows stage, whose longest step is building Qt for
# Windows: it starts now, at the lowest priority, on the CPU this stage
# leaves idle while its tests wait.
# Should this stage fail, the run ends here, and so does that build.
if [[ ${CI:-} == true ]]; then
    bash scripts/qt-windows-early.sh
    trap 'status=$?; ((status == 0)) || bash scripts/qt-windows-early.sh --stop' EXIT
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)

stage "Normal build"
# -g1, here and in the sanitizer build: the line tables a failure's backtrace
# needs, without the descriptions of local variables that only a debugger
# reads, which took a third of the normal build's compile time.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DRP_BUILD_BENCH=ON -DRP_WERROR=ON
cmake --build build-test -j"$jobs"
stage "Normal build: tests"
ctest --test-dir build-test --output-on-failure -j"$jobs"

stage "AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DRP_SANITIZE=ON -DRP_WERROR=ON
cmake --build build-asan -j"$jobs"
stage "AddressSanitizer and UndefinedBehaviorSanitizer build: tests"
# The end-to-end stage too: only there does our code meet the real display
# and the accessibility bridge's calls from outside.
ctest --test-dir build-asan --output-on-failure -j"$jobs"

stage "Fuzz targets, briefly (clang, libFuzzer)"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DRP_FUZZ=ON \
    -DRP_BUILD_GUI=OFF -DRP_WERROR=ON
# Only the fuzzers: the tests and corpus replays ran in both builds above.
cmake --build build-fuzz -j"$jobs" --target fuzzers
ctest --test-dir build-fuzz --output-on-failure -j"$jobs" -L '^fuzz$'
stage
