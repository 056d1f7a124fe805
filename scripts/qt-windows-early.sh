#!/usr/bin/env bash
# Starts building Qt for Windows in the background at the lowest priority and
# returns at once, for a run that goes on to the Windows stage (CI does): the
# build then takes the CPU the Linux stage leaves idle while its tests wait,
# and the Windows stage, finding it in progress, waits for it (the build holds
# a lock). With the cache complete it does nothing.
#   scripts/qt-windows-early.sh          start it
#   scripts/qt-windows-early.sh --stop   end a build it started, with its processes
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(bash "$root/scripts/qt-windows.sh" --prefix)
pidfile=$(dirname "$prefix")/qt-windows-early.pid

stop_tree() {
    local child
    for child in $(pgrep -P "$1"); do
        stop_tree "$child"
    done
    kill "$1" 2>/dev/null || true
}
if [[ ${1:-} == --stop ]]; then
    [[ -f $pidfile ]] && stop_tree "$(cat "$pidfile")"
    rm -f "$pidfile"
    exit 0
fi
[[ -f $prefix/.complete ]] && exit 0
mkdir -p "$(dirname "$prefix")"
log=$(dirname "$prefix")/qt-windows-early.log
echo "Qt for Windows: building in the background at the lowest priority; log: $log"
nohup nice -n 19 bash "$root/scripts/qt-windows.sh" >"$log" 2>&1 </dev/null &
echo $! >"$pidfile"
