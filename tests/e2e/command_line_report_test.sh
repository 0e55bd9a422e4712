#!/usr/bin/env bash
# The same client through the screens and through the command line gives
# the same report file, byte for byte.
#
# A person types a client on the debt entry screen, changes some print
# settings and writes the report as an "ASCII File" from the print settings
# screen, then saves the client with F6. `quorvane report` on that saved
# client must write exactly the same bytes: it reads the print settings the
# client was saved with.
source "$(dirname "$0")/lib.sh"

PRESS_PAUSE=0.25

start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Enter the title you want displayed on the report."
enter_heading "Family budget" "Pat Smith"
enter_debt "Gold Card" 25.00 40.00 400.00 18
enter_debt "Department Store" 45.00 45.00 1200.00 21.5
wait_for "1,200.00"

# The print settings: an ASCII file, cumulative values in whole dollars.
press F4
wait_for "Print Destination :"
press 3
wait_for "File Name To Save :"
type_text "SCREEN.TXT"
press Tab Tab
wait_for "Do you want report values to be cumulative values?"
press Y Tab
wait_for "Do you want report values to be in whole dollars?"
press Y Tab
wait_for "Dollar Values     : Y"
press F4
for _ in $(seq 1 50); do [ -s "$WORK/SCREEN.TXT" ] && break; sleep 0.1; done
wait_for "Print Report"
[ -s "$WORK/SCREEN.TXT" ] || fail "SCREEN.TXT was not written"
press Escape
wait_for "Debt Entry"

# The client, with the print settings just used, saved through the filer.
press F6
wait_for "2. Save Current Client Information"
press 2
wait_for "Debt Entry"
for _ in $(seq 1 50); do [ -s "$WORK/QUORVANE.DAT" ] && break; sleep 0.1; done
[ "$(stat -c %s "$WORK/QUORVANE.DAT" 2>/dev/null)" = 1335 ] || fail "F6 and 2 did not save one client record"
leave

"$PROGRAM" --folder "$WORK" report --client "Pat Smith" --output "$WORK/COMMAND.TXT" || fail "report failed"
cmp "$WORK/SCREEN.TXT" "$WORK/COMMAND.TXT" || fail "the reports differ"

# QUORVANE_HOME names the folder as well, and standard output gets the same bytes.
(cd / && QUORVANE_HOME="$WORK" "$PROGRAM" report --client "Pat Smith") > "$WORK/STDOUT.TXT" \
    || fail "report to stdout failed"
cmp "$WORK/SCREEN.TXT" "$WORK/STDOUT.TXT" || fail "the report on standard output differs"

# Every client into a folder: one file named from the client name.
"$PROGRAM" --folder "$WORK" report --all --output "$WORK/all" || fail "report --all failed"
cmp "$WORK/SCREEN.TXT" "$WORK/all/Pat_Smith.txt" || fail "the report of --all differs"

# An unknown client: exit code 3, nothing written.
set +e
"$PROGRAM" --folder "$WORK" report --client "Nobody" --output "$WORK/NOBODY.TXT" 2> "$WORK/err.txt"
code=$?
set -e
[ "$code" = 3 ] || fail "exit code $code for an unknown client"
[ ! -e "$WORK/NOBODY.TXT" ] || fail "a file was written for an unknown client"
echo "1 passed, 0 failed"
