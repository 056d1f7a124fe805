#!/usr/bin/env bash
# Runs the Windows build's tests under Wine in fresh prefixes on virtual
# displays: every CTest test (core and widget tests), then the installer test.
#   tests/windows/run-tests.sh <Windows build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
source "$here/wine-session.sh"

# Tests run side by side, each in one of a few Wine sessions (a prefix, its
# server and its own display, so that no test takes another's window
# activation): CTest hands each test one free session (resource "wine"), and
# wine-run.sh runs it there.
sessions=${RP_JOBS:-$(nproc)}
((sessions >= 1 && sessions <= 4)) || sessions=2
trap wine_session_end EXIT
export LANG=C.UTF-8
ids=()
for ((i = 0; i < sessions; i++)); do
    wine_session_start "$build/wine/prefix-$i" persistent
    printf 'export WINEPREFIX=%q DISPLAY=%q\n' "$WINEPREFIX" "$DISPLAY" >"$build/wine/session-$i.env"
    ids+=("{\"id\": \"$i\", \"slots\": 1}")
done
resources=$build/wine/resources.json
printf '{"version": {"major": 1, "minor": 0}, "local": [{"wine": [%s]}]}\n' \
    "$(IFS=,; echo "${ids[*]}")" >"$resources"
run_ctest() {
    ctest --test-dir "$build" --output-on-failure --timeout 600 \
        --resource-spec-file "$resources" -j"$sessions" "$@"
}

# The German locale for nvr_locale_test, in the build folder: the system's
# locales stay as they are.
mkdir -p "$build/wine/locale"
localedef -i de_DE -f UTF-8 -c "$build/wine/locale/de_DE.UTF-8"

# Filled by report_spreadsheet_test, read back below.
workbooks=$build/wine/workbooks
rm -rf "$workbooks"

status=0
run_ctest || status=$?
log=$build/Testing/Temporary/LastTest.log
cp "$log" "$build/wine/first-run.log"
echo "Skipped under Wine, with the reasons given:"
grep -hE '^(skipped:|SKIP   :)' "$build/wine/first-run.log" | sort | uniq -c || echo "  none"

# Wine now and then fails to create a test's window, with no error set; Qt then
# says "CreateWindowEx failed". A test that failed so, and only so, runs once
# more; any other failure stands.
if ((status != 0)); then
    retry=() other=()
    while IFS=: read -r _ name; do
        if awk -v name="$name" '
            $2 == "Test:" && $3 == name { inside = 1 }
            inside && /CreateWindowEx failed/ { found = 1 }
            inside && index($0, "\"" name "\" end time:") == 1 { inside = 0 }
            END { exit !found }' "$build/wine/first-run.log"; then
            retry+=("$name")
        else
            other+=("$name")
        fi
    done <"$build/Testing/Temporary/LastTestsFailed.log"
    if ((${#retry[@]})); then
        echo "Wine failed to create a window (\"CreateWindowEx failed\") in: ${retry[*]}; running these once more"
        pattern=$(printf '%s|' "${retry[@]}")
        if run_ctest -R "^(${pattern%|})\$" \
            && ((${#other[@]} == 0)); then
            status=0
        fi
    fi
    if ((${#other[@]})); then
        echo "Failed under Wine: ${other[*]}"
    fi
fi
# The workbooks report_spreadsheet_test wrote under Wine, each with the report
# text it must show, read back here with openpyxl (Debian's python3 has it).
python=$(command -v /usr/bin/python3 || command -v python3)
if compgen -G "$workbooks/*.xlsx" >/dev/null; then
    pairs=()
    for workbook in "$workbooks"/*.xlsx; do
        pairs+=("$workbook" "${workbook%.xlsx}.txt")
    done
    "$python" "$here/../support/xlsx_check.py" "${pairs[@]}" \
        || { status=1; echo "The workbooks written under Wine do not hold their reports"; }
else
    status=1
    echo "report_spreadsheet_test left no workbooks in $workbooks to read back"
fi
# Pictures of the pages after an estimate, as Wine draws them.
mkdir -p "$build/wine/screenshots"
source "$build/wine/session-0.env"
# Qt's messages (a fatal one says what stopped it) to the log, not to a debugger.
QT_QPA_PLATFORM=windows QT_STYLE_OVERRIDE=fusion QT_FORCE_STDERR_LOGGING=1 bash "$build/wine-run.sh" \
    "$build/screenshots.exe" "$(winepath -w "$build/wine/screenshots")" -wine \
    || { status=$?; echo "screenshots.exe failed (exit status $status)"; }
wine_session_end
trap - EXIT
((status == 0)) || exit "$status"

bash "$here/installer_test.sh" "$build"
