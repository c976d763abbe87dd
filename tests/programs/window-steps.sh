# The steps by which the scripts beside this file drive the game's window, for them to source. Each step has a name, and
# a step that fails says which it was, the command, how it ended and what it said on its standard error, X errors
# included, and ends the script, even from inside a command substitution. A command outside any step that ends the
# script says its line, and which step came last.
#
# A search for a window walks the display's tree of windows, and ends with an X error if one of them goes away
# meanwhile: the window of a game that has just quit while the server takes it down, its frame, a message box. Such a
# search is tried again. The game's window is the one that the game's own process shows, found once any game before it
# has ended, so the window of the last game is never taken for the new one's.
#
# The script defines fail MESSAGE, which says what failed and ends the script. Sourcing this file makes the script's
# scratch folder, $work, which goes with the script's background jobs when the script ends.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# A step that fails in a subshell asks the script itself to end.
trap 'exit 1' USR1
set -o errtrace
trap step_error ERR

# The step under way, or the last one.
step_name=
# The game whose window game_window found last, and that window.
step_game=
window=
# What the last search found.
found=

# step_failed NAME MESSAGE: the step of that name failed; the message says how. Ends the script.
step_failed() {
    trap - ERR
    (fail "the step \"$1\" failed: $2") >&2 || true
    [[ $BASHPID == "$$" ]] || kill -USR1 $$
    exit 1
}

# The ERR trap: a command outside any step ended the script.
step_error() {
    local status=$? last=${step_name:+; the last step was \"$step_name\"}
    [[ $BASHPID == "$$" ]] || return 0
    trap - ERR
    fail "line ${BASH_LINENO[0]}: \"$BASH_COMMAND\" ended with status $status$last"
}

# step_run COMMAND...: runs the command in this shell, its standard output kept in step_output, its standard error in
# step_errors and its status in step_status.
step_run() {
    local out=$work/step-$BASHPID.out err=$work/step-$BASHPID.err
    step_status=0
    "$@" >"$out" 2>"$err" || step_status=$?
    step_output=$(<"$out")
    step_errors=$(<"$err")
    rm -f "$out" "$err"
}

# step NAME COMMAND...: runs the command as the step of that name, and passes on what it writes; what it says on its
# standard error too, if it succeeds.
step() {
    step_name=$1
    shift
    step_run "$@"
    ((step_status == 0)) || step_failed "$step_name" "$* ended with status $step_status${step_errors:+:
$step_errors}"
    [[ -z $step_errors ]] || printf '%s\n' "$step_errors" >&2
    [[ -z $step_output ]] || printf '%s\n' "$step_output"
}

# search NAME COMMAND...: the step of that name, which runs the command, up to 300 times a fifth of a second apart,
# until it prints what it looks for; sets found to that. A run that ends on an X error, or as xdotool does when nothing
# matches, has found nothing yet.
search() {
    local name=$1 polls
    shift
    step_name=$name
    for ((polls = 1; polls <= 300; ++polls)); do
        step_run "$@"
        found=$step_output
        ((step_status == 0)) && [[ -n $found ]] && return
        ((step_status == 0)) || [[ $step_status == 1 && -z $step_errors ]] || [[ $step_errors == *"X Error"* ]] ||
            step_failed "$name" "$* ended with status $step_status:
$step_errors"
        sleep 0.2
    done
    step_failed "$name" "$* found nothing in 300 tries${step_errors:+; the last said:
$step_errors}"
}

# launch LOG COMMAND...: starts a game in the background, its standard error in LOG, and sets game to its process.
launch() {
    launch_log=$1
    shift
    launch_command=("$@")
    launch_restarts=0
    "$@" 2>"$launch_log" &
    game=$!
}

# game_window PID: sets window to the game's window, once the game with that process shows it. A game that launch
# started and that the display turned away at once ("Cannot open a display", seen now and then beside a full suite on a
# loaded machine, while the display answered the script's own requests) is started again, twice at most; game is then
# the new one's process.
game_window() {
    if [[ -n $step_game ]] && kill -0 "$step_game" 2>/dev/null; then
        step_failed "find the window of the game $1" "the game before it, $step_game, is still running"
    fi
    step_game=$1
    search "find the window of the game $1" window_of
    window=${found%%$'\n'*}
}
# window_of: the visible windows of the game whose window is looked for; a game that has ended has none to come.
window_of() {
    if ! kill -0 "$step_game" 2>/dev/null; then
        turned_away_again && return 1
        echo "the game has ended" >&2
        return 2
    fi
    xdotool search --all --onlyvisible --pid "$step_game" --name '^Yumbo$'
}
# turned_away_again: starts the game again if the display turned it away, as game_window says.
turned_away_again() {
    [[ -n ${launch_log:-} && $step_game == "${game:-}" ]] && ((launch_restarts < 2)) || return 1
    grep -qs "Cannot open a display" "$launch_log" || return 1
    wait "$game" 2>/dev/null || true
    echo "The display turned the game away; starting it again" >>"$work/restarts"
    cp "$launch_log" "$work/turned-away-$((++launch_restarts)).log"
    "${launch_command[@]}" 2>"$launch_log" >/dev/null &
    game=$!
    step_game=$game
}

# window_manager: starts a window manager, as on a desktop, and waits for it to take the display.
window_manager() {
    icewm >/dev/null 2>&1 &
    step "start a window manager" timeout 120 bash -c 'until wmctrl -m >/dev/null 2>&1; do sleep 0.2; done'
}
