# Helpers for the end-to-end tests: run the program in a private tmux server,
# type keys, and read the screen back.
set -euo pipefail

PROGRAM=$(realpath "$1")
WORK=$(mktemp -d /tmp/quorvane-e2e-XXXXXX)
STARTS=0
SOCKET="quorvane-e2e-$$-0"
TMUX_CMD=(tmux -L "$SOCKET" -f /dev/null)

cleanup() {
    "${TMUX_CMD[@]}" kill-server 2>/dev/null || true
    rm -rf "$WORK"
}

# Each start gets a tmux server of its own, so that a server still shutting
# down from the previous start is never reused.
new_server() {
    "${TMUX_CMD[@]}" kill-server 2>/dev/null || true
    STARTS=$((STARTS + 1))
    SOCKET="quorvane-e2e-$$-$STARTS"
    TMUX_CMD=(tmux -L "$SOCKET" -f /dev/null)
}
trap cleanup EXIT

# start [VAR=value ...]: starts the program in $WORK on an 80 x 25 pane; the
# exit code lands in $WORK/exit-code. LAUNCHER, when set, is a command that
# runs the program as its child, as make or a script would.
start() {
    local env_words=("$@")
    new_server
    rm -f "$WORK/exit-code"  # a code left by the previous start is not this one's
    "${TMUX_CMD[@]}" new-session -d -s main -x 80 -y 25 \
        "cd '$WORK' && env ${env_words[*]:-} TERM=\${TERM_UNDER_TEST:-tmux-256color} ${LAUNCHER:-} '$PROGRAM'; echo \$? > '$WORK/exit-code'; sleep 30"
    "${TMUX_CMD[@]}" set-option -s escape-time 10
}

# The session the helpers below talk to: "main", or "other" for a second
# program started with start_other (TARGET=other press F6 ...).
TARGET=${TARGET:-main}

screen_text() { "${TMUX_CMD[@]}" capture-pane -p -t "$TARGET"; }

keys() { "${TMUX_CMD[@]}" send-keys -t "$TARGET" "$@"; }

# start_other: a second program in the same folder, beside the one start
# began, in the session "other"; its exit code lands in $WORK/exit-code-other.
start_other() {
    "${TMUX_CMD[@]}" new-session -d -s other -x 80 -y 25 \
        "cd '$WORK' && env TERM=\${TERM_UNDER_TEST:-tmux-256color} '$PROGRAM'; echo \$? > '$WORK/exit-code-other'; sleep 30"
}

# The logo that a start shows (Bypass Logo is "N" in a new configuration)
# is passed with a key, as a person would, while a test waits for another
# screen. A test of the logo itself sets PASS_LOGO=0.
PASS_LOGO=${PASS_LOGO:-1}
LOGO_TEXT="VERSION 1.21r   08/01/93"

# wait_for TEXT [SECONDS]: waits until the screen shows TEXT.
wait_for() {
    local text=$1 limit=${2:-10} i shown
    for ((i = 0; i < limit * 10; i++)); do
        shown=$(screen_text)
        if grep -qF -- "$text" <<<"$shown"; then return 0; fi
        if [ "$PASS_LOGO" = 1 ] && grep -qF -- "$LOGO_TEXT" <<<"$shown"; then
            keys Space
            sleep 0.2
        fi
        sleep 0.1
    done
    echo "FAIL: the screen never showed: $text" >&2
    screen_text >&2
    exit 1
}

# wait_exit CODE: waits for the program to end with the exit code.
wait_exit() {
    local expected=$1 i
    for ((i = 0; i < 100; i++)); do
        if [ -s "$WORK/exit-code" ]; then
            local code
            code=$(cat "$WORK/exit-code")
            if [ "$code" != "$expected" ]; then
                echo "FAIL: exit code $code, expected $expected" >&2
                screen_text >&2
                exit 1
            fi
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: the program did not end" >&2
    screen_text >&2
    exit 1
}

fail() {
    echo "FAIL: $*" >&2
    screen_text >&2
    exit 1
}

# type_text TEXT: one key at a time, as a person types: keys typed ahead of
# their turn are dropped by the program.
type_text() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        keys -l "${text:i:1}"
        sleep 0.05
    done
}

# press KEY...: each key, then PRESS_PAUSE seconds for the screen to take
# it: keys typed ahead of a pick list, or into a field that refuses them,
# are dropped, as they would be for a person.
PRESS_PAUSE=${PRESS_PAUSE:-0.1}
press() {
    local key
    for key in "$@"; do
        keys "$key"
        sleep "$PRESS_PAUSE"
    done
}

# row N: the text of screen row N (1-based).
row() { screen_text | sed -n "${1}p"; }

# enter_heading TITLE NAME: from the Title, the title and the client's name,
# then Tab past the rest of the heading and the options to the first debt.
enter_heading() {
    type_text "$1"
    press Tab
    type_text "$2"
    press Tab Tab Tab Tab Tab Tab Tab
    wait_for "Enter the name or description of the debt."
}

# enter_debt NAME [MINIMUM [PAYMENT [BALANCE [RATE]]]]: from a debt's name,
# the fields given, each followed by Tab; the rest keep their defaults (the
# priority its row number). Ends on the next row's name.
enter_debt() {
    local field i
    for field in "$@"; do
        type_text "$field"
        press Tab
    done
    for ((i = $#; i < 6; i++)); do press Tab; done
}

# leave: Escape, yes to the exit question, and a clean exit.
leave() {
    press Escape
    wait_for "Are you sure you want to exit the program? (Y/N)"
    keys y
    wait_exit 0
}
