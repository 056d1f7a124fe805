# Sourced by the scripts that build a dependency for Windows once (Qt,
# GoogleTest, libxlsxwriter). `build_log_start WHAT LOG` sends all the script prints from
# then on to LOG. Should the script stop, the failing command, the log's last
# lines and its path go to stderr: a caller that keeps only the last line of
# stdout (the prefix) still shows why a long build failed. `build_log_done`
# gives the output back and says in one line on stderr that WHAT is built.
build_log_start() {
    _build_log_what=$1
    _build_log=$2
    _build_log_begin=$SECONDS
    _build_log_command=
    mkdir -p "$(dirname "$_build_log")"
    : >"$_build_log"
    echo "$_build_log_what: building, the output goes to $_build_log" >&2
    exec 3>&1 4>&2 >>"$_build_log" 2>&1
    trap '_build_log_command=$BASH_COMMAND' ERR
    trap _build_log_failed EXIT
}

_build_log_failed() {
    local status=$?
    ((status != 0)) || return 0
    {
        echo "$_build_log_what FAILED (exit status $status)${_build_log_command:+ in: $_build_log_command}"
        echo "---- the last 60 lines of $_build_log:"
        tail -n 60 "$_build_log"
        echo "---- the whole output: $_build_log"
    } >&4
}

build_log_done() {
    trap - ERR EXIT
    exec 1>&3 2>&4 3>&- 4>&-
    echo "$_build_log_what: built in $((SECONDS - _build_log_begin)) s, output in $_build_log" >&2
}
