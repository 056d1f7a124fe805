#!/usr/bin/env bash
# The installer in a fresh Wine prefix reporting Windows 10: a silent per-user
# install, the program started from its Start-menu entry, its title read from
# the X server, a screenshot, the program closed, a silent uninstall that
# leaves no file, shortcut, uninstall entry or file type behind. The plan file
# type (.rplan) is registered for the user with its icon and "Open" command,
# and a plan started through the shell opens in the program.
#   tests/windows/installer_test.sh <Windows build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
source "$here/wine-session.sh"

# The one the last build made, should an older version lie beside it.
installer=$(ls -t "$build"/recording-planner-*-setup.exe | head -n1)
expected_title="Recording Planner 1.1.0"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\RecordingPlanner'
plan_ext_key='HKCU\Software\Classes\.rplan'
plan_type_key='HKCU\Software\Classes\RecordingPlanner.Plan'
fail() {
    echo "installer test FAILED: $*" >&2
    exit 1
}

wine_session_start "$build/wine/installer-prefix"
trap wine_session_end EXIT
users=$WINEPREFIX/drive_c/users/$(id -un)
install_dir=$users/AppData/Local/Programs/Recording\ Planner
shortcut=$users/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Recording\ Planner.lnk

wine "$installer" /S
wineserver -w
[[ -f $install_dir/recording-planner.exe ]] || fail "no program in $install_dir"
[[ -f $install_dir/imageformats/qjpeg.dll ]] || fail "no JPEG plugin (quote logos)"
[[ -f $shortcut ]] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q '1\.1\.0' \
    || fail "no uninstall entry with the version"
# The estimated size is the installed files' (in KB, to within 1 %).
size_hex=$(wine reg query "$uninstall_key" /v EstimatedSize 2>/dev/null \
    | sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p' | tr -d '\r')
[[ -n $size_hex ]] || fail "no estimated size in the uninstall entry"
size_kb=$((16#$size_hex))
files_kb=$(find "$install_dir" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s / 1024 }')
((size_kb * 100 >= files_kb * 99 && size_kb * 100 <= files_kb * 101)) \
    || fail "estimated size $size_kb KB, the installed files have $files_kb KB"
wine reg query "$plan_ext_key" /ve 2>/dev/null | grep -q 'RecordingPlanner\.Plan' \
    || fail ".rplan is not given to RecordingPlanner.Plan"
wine reg query "$plan_type_key\DefaultIcon" /ve 2>/dev/null | grep -qi 'recording-planner\.exe,0' \
    || fail "the plan type has no icon"
wine reg query "$plan_type_key\shell\open\command" /ve 2>/dev/null \
    | grep -qi 'recording-planner\.exe" "%1"' || fail "the plan type has no Open command"
echo "installed into $install_dir, Start-menu entry, uninstall entry and plan file type present"

# Wine opens and closes helper windows while a program starts; a search that
# meets one as it closes stops with X's "BadWindow" error (xdotool's --sync
# gives up then). So the test looks every 0.2 s for 60 s itself, lets only
# that error pass, and says how often it came.
#   window_named PATTERN   prints the first visible window whose name matches
window_named() {
    local found= bad_window=0
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "$1" 2>"$build/wine/search.err" \
            | head -n1) || true
        if [[ -s $build/wine/search.err ]]; then
            grep -q BadWindow "$build/wine/search.err" || fail "xdotool: $(cat "$build/wine/search.err")"
            bad_window=$((bad_window + 1))
        fi
        [[ -n $found ]] && break
        sleep 0.2
    done
    ((bad_window == 0)) || echo "$bad_window window searches met a window as it closed (BadWindow)" >&2
    [[ -n $found ]] || fail "no window named $1 within 60 s"
    echo "$found"
}

# No window manager runs on the test display, so the window is given the
# focus directly (activation would need one); Alt+F4 then goes to it as
# real key presses.
#   close_window WINDOW PATTERN
close_window() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 100); do
        xdotool search --name "$2" >/dev/null 2>&1 || break
        sleep 0.2
    done
    xdotool search --name "$2" >/dev/null 2>&1 && fail "the program did not close"
    wineserver -w
}

wine start /unix "$shortcut"
window=$(window_named '^Recording Planner')
sleep 2
title=$(xdotool getwindowname "$window")
echo "window title: $title"
[[ $title == "$expected_title" ]] || fail "title \"$title\", expected \"$expected_title\""
import -window root "$build/wine/installed-program.png"
echo "screenshot: $build/wine/installed-program.png"
close_window "$window" '^Recording Planner'

# A double-click on a plan: the shell finds the type's Open command and runs it.
# Windows reads a user's file types from HKCU\Software\Classes; Wine 8's shell
# reads only the machine's, so the installer's two keys are mirrored there,
# as they stand, for this step. A shell that finds no command shows a message
# box and waits; the time limit turns that into a failure.
for key in "$plan_ext_key" "$plan_type_key"; do
    copied=$(wine reg copy "$key" "${key/#HKCU/HKLM}" /s /f 2>&1) \
        || fail "could not mirror $key for Wine's shell: $copied"
done
# Not in Documents: Wine links that folder to the Unix home.
plan=$WINEPREFIX/drive_c/plans/customer.rplan
mkdir -p "$(dirname "$plan")"
cp "$here/../fuzz/corpus/plan_file/three_pages.rplan" "$plan"
timeout 120 wine start /unix "$plan" || fail "the shell did not open the plan (no Open command found?)"
window=$(window_named '^customer\.rplan')
plan_title=$(xdotool getwindowname "$window")
echo "window title: $plan_title"
[[ $plan_title == "customer.rplan - $expected_title" ]] \
    || fail "title \"$plan_title\", expected \"customer.rplan - $expected_title\""
close_window "$window" '^customer\.rplan'
# The installed program's own PDF report of the plan's NVR page (whose model
# this catalogue knows), as a script makes it: with no platform chosen, the
# plugins the package ships must serve.
pdf=$(dirname "$plan")/customer.pdf
why=
(unset QT_QPA_PLATFORM; timeout 120 wine "$install_dir/recording-planner.exe" --report pdf --page nvr \
    --output "$(winepath -w "$pdf")" "$(winepath -w "$plan")") >"$build/wine/report.log" 2>&1 \
    || why="exit status $?"
[[ $why == "exit status 124" ]] && why="no end within 120 s: a message box?"
[[ -z $why ]] || fail "the installed program made no PDF report ($why) $(tail -n3 "$build/wine/report.log")"
[[ $(head -c5 "$pdf") == %PDF- ]] || fail "the installed program's report is not a PDF"
for key in "$plan_ext_key" "$plan_type_key"; do
    wine reg delete "${key/#HKCU/HKLM}" /f >/dev/null 2>&1
done
rm -rf "$(dirname "$plan")"

wine "$install_dir/uninstall.exe" /S
wineserver -w
# The uninstaller runs from a copy of itself, which ends after this one.
for _ in $(seq 50); do
    [[ -e $install_dir ]] || break
    sleep 0.2
done
[[ -e $install_dir ]] && fail "left behind: $(find "$install_dir")"
[[ -e $shortcut ]] && fail "Start-menu entry left behind"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "uninstall entry left behind"
wine reg query "$plan_ext_key" >/dev/null 2>&1 && fail ".rplan left registered"
wine reg query "$plan_type_key" >/dev/null 2>&1 && fail "plan file type left behind"
left=$(find "$WINEPREFIX/drive_c" -iname '*recording*planner*' -o -iname 'recording-planner*')
[[ -z $left ]] || fail "left behind: $left"
echo "installer test passed: silent install, title \"$title\", a plan opened by its type, its PDF report made, closed, silent uninstall left nothing"
