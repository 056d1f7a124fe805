#!/usr/bin/env bash
# Runs the Windows build's tests under Wine in a fresh prefix on a virtual
# display: every CTest test (core and widget tests), then the installer test.
#   tests/windows/run-tests.sh <Windows build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
source "$here/wine-session.sh"

wine_session_start "$build/wine/prefix" persistent
trap wine_session_end EXIT
export LANG=C.UTF-8

# The German locale for nvr_locale_test, in the build folder: the system's
# locales stay as they are.
mkdir -p "$build/wine/locale"
localedef -i de_DE -f UTF-8 -c "$build/wine/locale/de_DE.UTF-8"

# One display for all: the widget tests run one at a time, so that none takes
# another's window activation.
status=0
# Wine now and then fails to create a test's window ("CreateWindowEx failed",
# with no error set); a test that fails runs once more, so a real fault,
# which fails both times, still fails the run.
ctest --test-dir "$build" --output-on-failure --timeout 600 -j1 --repeat until-pass:2 || status=$?
echo "Skipped under Wine, with the reasons given:"
grep -hE '^(skipped:|SKIP   :)' "$build/Testing/Temporary/LastTest.log" | sort | uniq -c || echo "  none"
# Pictures of the pages after an estimate, as Wine draws them.
mkdir -p "$build/wine/screenshots"
QT_QPA_PLATFORM=windows QT_STYLE_OVERRIDE=fusion bash "$build/wine-run.sh" \
    "$build/screenshots.exe" "$(winepath -w "$build/wine/screenshots")" -wine || status=$?
wine_session_end
trap - EXIT
((status == 0)) || exit "$status"

bash "$here/installer_test.sh" "$build"
