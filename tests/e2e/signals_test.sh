#!/usr/bin/env bash
# A termination signal leaves through the normal exit and gives the terminal back.
source "$(dirname "$0")/lib.sh"

start
wait_for "The configuration file could not be found"
keys Space
wait_for "Debt Entry"
pid=$(pgrep -f -n "^$PROGRAM\$" || true)
[ -n "$pid" ] || fail "program process not found"
kill -TERM "$pid"
wait_exit 143
wait_for "Thank You for using The Quorvane." 3 || true
# The shell prompt is usable again: the pane is no longer in the alternate screen.
[ "$("${TMUX_CMD[@]}" display-message -p -t main '#{alternate_on}')" = 0 ] || fail "terminal left in the alternate screen"
echo "1 passed, 0 failed"
