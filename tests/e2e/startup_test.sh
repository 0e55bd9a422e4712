#!/usr/bin/env bash
# A first start in an empty folder: the configuration message, the new file,
# the banner with today's date and a ticking clock, and the exit question.
source "$(dirname "$0")/lib.sh"

start
wait_for "The configuration file could not be found or had"
wait_for "re-enter your configuration options."
keys Space
wait_for "Debt Entry"
[ "$(stat -c %s "$WORK/QUORVANE.CFG")" = 841 ] || fail "QUORVANE.CFG is not 841 bytes"

today=$(date +%m/%d/%y)
screen_text | head -1 | grep -q "^$today " || fail "row 1 does not start with today's date $today"
screen_text | head -1 | grep -qF "The Quorvane" || fail "no banner on row 1"
first=$(screen_text | head -1 | cut -c73-80)
sleep 2.2
second=$(screen_text | head -1 | cut -c73-80)
[[ "$first" =~ ^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$ ]] || fail "no clock at column 73: '$first'"
[ "$first" != "$second" ] || fail "the clock did not tick ($first)"

keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys n
sleep 0.3
screen_text | grep -qF "Are you sure" && fail "the question stayed after N"
keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys Y
wait_exit 0
wait_for "Thank You for using The Quorvane."

# A second start finds the configuration and shows no message.
rm -f "$WORK/exit-code"
start
wait_for "Debt Entry"
screen_text | grep -qF "configuration file could not be found" && fail "message on the second start"
keys Escape
wait_for "Are you sure"
keys y
wait_exit 0
echo "1 passed, 0 failed"
