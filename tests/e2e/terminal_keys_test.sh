#!/usr/bin/env bash
# The keys that steer the program decode under the common terminal types:
# Esc alone, F1 and F2, Alt-E, PgDn and Shift-Tab.
source "$(dirname "$0")/lib.sh"

for term in xterm-256color tmux-256color screen-256color screen linux vt100; do
    if ! infocmp "$term" >/dev/null 2>&1; then
        echo "skipping $term: no terminfo entry on this machine"
        continue
    fi
    rm -f "$WORK/exit-code"
    TERM_UNDER_TEST=$term start
    if [ ! -f "$WORK/QUORVANE.CFG" ]; then
        wait_for "The configuration file could not be found"
        keys Space
    fi
    wait_for "Enter the title you want displayed on the report."

    keys F1
    wait_for "╡ HELP ╞"
    keys F1
    sleep 0.3
    screen_text | grep -qF "╡ HELP ╞" && fail "$term: F1 did not close the help window"
    keys PgDn
    wait_for "Enter the name or description of the debt."
    keys BTab
    wait_for "Press Letter to Select Choice"
    keys Escape
    wait_for "Are you sure you want to exit the program? (Y/N)"
    keys n
    sleep 0.3
    keys M-e
    wait_for "Current Rate"
    keys F2
    wait_for "New Rate = 19.5618%"
    keys Escape
    sleep 0.3
    keys Escape
    wait_for "Are you sure you want to exit the program? (Y/N)"
    keys y
    wait_exit 0
    echo "$term: keys decoded"
done
echo "1 passed, 0 failed"
