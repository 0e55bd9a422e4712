#!/usr/bin/env bash
# Input that once lost work: bytes that decode to nothing, accented letters,
# Ctrl-C, a dropped connection, and the farewell line.
source "$(dirname "$0")/lib.sh"

running() { [ ! -s "$WORK/exit-code" ]; }

# start_fresh [VAR=value ...]: a start past the configuration message (on
# the first start only) to the Title field.
start_fresh() {
    rm -f "$WORK/exit-code"
    start "$@"
    if [ ! -f "$WORK/QUORVANE.CFG" ]; then
        wait_for "The configuration file could not be found or had"
        keys Space
    fi
    wait_for "Enter the title you want displayed on the report."
}

# type_debt NAME: from the Title, one debt in the first row.
type_debt() {
    press Up
    wait_for "Enter the name or description of the debt."
    type_text "$1"
    press Tab
    for field in 25 50 1000 18; do
        type_text "$field"
        press Tab
    done
}

passed=0

# Bytes that decode to nothing, each pressed four times with pauses.
for locale in C.UTF-8 C; do
    start_fresh LC_ALL=$locale
    type_debt "Visa"
    for bytes in "ff" "c3" "80" "e9" "c3 a9"; do
        for _ in 1 2 3 4; do
            # shellcheck disable=SC2086
            keys -H $bytes
            sleep 0.15
        done
        running || fail "the program ended after bytes $bytes in locale $locale"
    done
    row 13 | grep -qF " 1  Visa" || fail "the debt was lost after stray bytes in locale $locale"
    leave
done
passed=$((passed + 1))

# An accented name is typed and shown as typed; é (F1's code) switches no
# help on and å (F5's) opens no menu.
start_fresh LC_ALL=C.UTF-8
type_debt "Renée Åström"
wait_for "Enter the payoff priority of the loan."
row 13 | grep -qF " 1  Renée Åström" || fail "the accented name is not shown as typed"
row 23 | grep -qF "HELP" && fail "an accented letter switched help on"
screen_text | grep -qF "MISCELLANEOUS" && fail "an accented letter opened a menu"
leave
passed=$((passed + 1))

# A whole row sent in one write keeps every key; a pasted title fills the
# field to its end and no further, and its line end moves nothing.
start_fresh
text="Snowball Plan for the Smith Family - Five Debts, prepared in spring"
"${TMUX_CMD[@]}" set-buffer -- "$text"$'\n'
"${TMUX_CMD[@]}" paste-buffer -p -t main
sleep 0.3
row 3 | grep -qF "Title       : ${text:0:59} " || fail "the pasted title is not the first 59 characters"
row 3 | grep -qF "${text:0:60}" && fail "the paste ran past the end of the Title"
screen_text | grep -qF "Enter the title you want displayed on the report." || fail "the paste moved off the Title"
press Up
wait_for "Enter the name or description of the debt."
keys -l $'Car loan\t200\t250\t5000\t6.5\t'
wait_for "Enter the payoff priority of the loan."
row 13 | grep -qF " 1  Car loan               200.00     250.00   5,000.00     6.5000" \
    || fail "keys sent in one write were lost"
leave
passed=$((passed + 1))

# While the size message stands in for the screen, keys are thrown away:
# Esc and y do not end the program, letters do not reach the Title.
start_fresh
"${TMUX_CMD[@]}" resize-window -t main -x 60 -y 20
wait_for "The Quorvane needs a terminal of at least 80 x 25"
keys Escape
sleep 0.2
keys y
sleep 0.2
keys -l "lost"
sleep 0.3
running || fail "keys typed behind the size message ended the program"
"${TMUX_CMD[@]}" resize-window -t main -x 80 -y 25
wait_for "Enter the title you want displayed on the report."
sleep 0.3
row 3 | grep -qF "lost" && fail "keys typed behind the size message reached the Title"
screen_text | grep -qF "Are you sure" && fail "keys typed behind the size message opened the exit question"
leave
passed=$((passed + 1))

# Ctrl-C asks the exit question; N goes on and a debt can be typed; Y leaves
# as a confirmed exit. The Ctrl-C is the program's alone: a parent that
# started it (make run, a script) is not interrupted along with it.
cat > "$WORK/launcher" <<EOF
#!/bin/sh
trap 'echo interrupted > "$WORK/launcher-interrupted"' INT
"\$@"
EOF
chmod +x "$WORK/launcher"
LAUNCHER="$WORK/launcher" start_fresh
keys C-c
wait_for "Are you sure you want to exit the program? (Y/N)"
keys n
sleep 0.3
running || fail "Ctrl-C then N ended the program"
type_debt "Visa"
row 13 | grep -qF " 1  Visa                    25.00      50.00   1,000.00    18.0000" \
    || fail "the debt typed after Ctrl-C and N is not shown"
keys M-e
wait_for "Enter the current interest rate."
keys C-c
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0
# The farewell stands centred on its own line of the terminal's own screen.
screen_text | grep -qE "^ {23}Thank You for using The Quorvane\.$" || fail "the farewell is not centred"
[ -e "$WORK/launcher-interrupted" ] && fail "Ctrl-C interrupted the program's parent too"
passed=$((passed + 1))

# A print command that never ends: a window says so within seconds, Esc
# stops it; SIGTERM ends the program during the wait, terminal restored.
start_fresh "QUORVANE_LPT1='|sleep 1000'"
type_debt "Visa"
keys F4
wait_for "Print Destination :"
press 2
sleep 0.3
keys F4
wait_for "Waiting for the print command to finish." 8
keys Escape
wait_for "Print Report"
sleep 0.3
screen_text | grep -qF "Waiting for the print command" && fail "the waiting window stayed after Esc"
keys F4
wait_for "Waiting for the print command to finish." 8
pid=$(pgrep -f -n "^$PROGRAM\$" || true)
[ -n "$pid" ] || fail "program process not found"
kill -TERM "$pid"
wait_exit 143
[ "$("${TMUX_CMD[@]}" display-message -p -t main '#{alternate_on}')" = 0 ] || fail "terminal left in the alternate screen"
recovery=$(ls "$WORK"/QUORVANE.RCV.* 2>/dev/null | head -n 1)
[ -s "$recovery" ] || fail "SIGTERM with a debt typed wrote no recovery file"
rm -f "$WORK"/QUORVANE.RCV.*
passed=$((passed + 1))

# A dropped connection (SIGHUP) with a debt typed: the recovery file is
# written, and the next start restores the debt on Y.
start_fresh
type_debt "Visa"
pid=$(pgrep -f -n "^$PROGRAM\$" || true)
[ -n "$pid" ] || fail "program process not found"
kill -HUP "$pid"
wait_exit 129
recovery=$(ls "$WORK"/QUORVANE.RCV.* 2>/dev/null | head -n 1)
[ "$(stat -c %s "$recovery" 2>/dev/null)" = 1335 ] || fail "no 1,335-byte recovery file after SIGHUP"
rm -f "$WORK/exit-code"
start
wait_for "Restore the debts saved when the program was last cut off? (Y/N)"
keys y
wait_for "Enter the title you want displayed on the report."
row 13 | grep -qF " 1  Visa                    25.00      50.00   1,000.00    18.0000" \
    || fail "the debt was not restored"
leave
ls "$WORK"/QUORVANE.RCV* >/dev/null 2>&1 && fail "a confirmed exit left the recovery file"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
