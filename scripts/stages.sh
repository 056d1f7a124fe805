# Sourced by the CI scripts: `stage NAME` starts a stage and ends the one
# before; `stage` alone ends the last. Each end prints the stage's wall time
# and the CPU time its processes used (user + system, from `times`), which,
# unlike the wall time, does not grow when other work shares the machine.
_stage_name=
_stage_begin=0
_stage_cpu=0
_stage_total_begin=$SECONDS

# The CPU seconds of the finished child processes so far, into _stage_now.
# `times` runs in this shell (a command substitution would count a subshell's).
_stage_children_cpu() {
    local line m1 s1 m2 s2 file
    file=$(mktemp)
    times >"$file"
    line=$(tail -n1 "$file")
    rm -f "$file"
    _stage_now=0
    [[ $line =~ ([0-9]+)m([0-9]+)[.0-9]*s\ ([0-9]+)m([0-9]+)[.0-9]*s ]] || return 0
    m1=${BASH_REMATCH[1]} s1=${BASH_REMATCH[2]} m2=${BASH_REMATCH[3]} s2=${BASH_REMATCH[4]}
    _stage_now=$((10#$m1 * 60 + 10#$s1 + 10#$m2 * 60 + 10#$s2))
}

stage() {
    local cpu
    _stage_children_cpu
    cpu=$_stage_now
    if [[ -n $_stage_name ]]; then
        printf '== %s took %d s (CPU %d s)\n' "$_stage_name" $((SECONDS - _stage_begin)) $((cpu - _stage_cpu))
    fi
    _stage_name=${1:-}
    _stage_begin=$SECONDS
    _stage_cpu=$cpu
    if [[ -n $_stage_name ]]; then
        echo "== $_stage_name"
    else
        printf '== all stages took %d s (CPU %d s)\n' $((SECONDS - _stage_total_begin)) "$cpu"
    fi
}

# A command that stops the script names itself and its stage, so the log says
# what failed.
trap '_stage_status=$?; echo "== failed in ${_stage_name:-set-up}: \"$BASH_COMMAND\" (exit status $_stage_status)" >&2' ERR
