# Sourced by the Windows test scripts: a fresh Wine prefix reporting Windows 10
# on its own virtual display, and its end.
#   wine_session_start <prefix folder> [persistent]   exports WINEPREFIX and DISPLAY
# A persistent session keeps one Wine server for all its programs (then
# `wineserver -w` would wait for ever); otherwise it ends with the last one.
#   wine_session_end
# Several sessions may run side by side, each with its own prefix, server and
# display; wine_session_end ends every one this shell started.

wine_session_start() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    # Keeps Wine from offering to install its Mono and Gecko add-ons.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    RP_XVFB_PIDS+=($!)
    RP_WINE_PREFIXES+=("$WINEPREFIX")
    for _ in $(seq 50); do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n1 "$display_file")
    rm -f "$display_file"
    wine wineboot --init >/dev/null 2>&1
    # Windows keeps its fonts in its Fonts folder, Tahoma among them. Debian's
    # Wine looks for fonts-wine's fonts beside its own DLLs and finds none, so
    # without this the prefix has no Windows UI font at all.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Windows' own UI face, Segoe UI, cannot be shipped; DejaVu Sans stands in
    # for it. (Wine's Tahoma drops the hyphen at 13 pixels: "MT 109".)
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /d 'DejaVu Sans' /f \
        >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
    # No window manager runs on these displays. Wine hides a window it lets a
    # window manager manage only once that manager has seen it shown, and
    # without one waits 2 s for that on every window or dialog it hides:
    # most of the tests' time. Unmanaged, Wine places and activates the
    # windows itself, as Windows does.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
    if [[ ${2:-} == persistent ]]; then
        wineserver -p
        wine cmd /c exit >/dev/null 2>&1
    fi
    echo "Wine $(wine --version) prefix $WINEPREFIX (win10) on display $DISPLAY"
}

wine_session_end() {
    local prefix pid
    for prefix in "${RP_WINE_PREFIXES[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
    for pid in "${RP_XVFB_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    RP_XVFB_PIDS=() RP_WINE_PREFIXES=()

# A step that stops the script names itself, so the log says which one did.
trap 'rp_status=$?; echo "$(basename "$0"): \"$BASH_COMMAND\" failed (exit status $rp_status, line $LINENO)" >&2' ERR
}

RP_XVFB_PIDS=() RP_WINE_PREFIXES=()
