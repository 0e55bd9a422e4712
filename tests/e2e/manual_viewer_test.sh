#!/usr/bin/env bash
# F7 shows the shipped user manual: it opens on its first 20 lines, PgDn
# scrolls it, Esc returns to the debt entry screen; without the manual F7
# only says so.
source "$(dirname "$0")/lib.sh"

cp "$(dirname "$0")/../../docs/QUORVANE.DOC" "$WORK/QUORVANE.DOC"
start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Debt Entry"

keys F7
wait_for "Quorvane User Manual Viewing"
wait_for "Line 1 - 20"
# Row 3 holds the manual's first line on show.
manual_line() { sed -n "${1}p" "$WORK/QUORVANE.DOC" | tr -d '\r'; }
row3() { screen_text | sed -n 3p; }
wait_for "F2 = PRINT MANUAL"
[[ "$(row3)" == *"$(manual_line 1)"* ]] || fail "row 3 does not show the manual's first line"
keys PageDown
wait_for "Line 21 - 40"
[[ "$(row3)" == *"$(manual_line 21)"* ]] || fail "after PgDn row 3 does not show line 21"
keys Escape
wait_for "Debt Entry"
wait_for "Enter the title you want displayed on the report."
screen_text | grep -qF "Are you sure you want to exit" && fail "the Esc of the viewer also left the debt entry screen"

rm "$WORK/QUORVANE.DOC"
keys F7
wait_for "The User Manual could not be found."
keys Space
sleep 0.3
screen_text | grep -qF "The User Manual could not be found." && fail "the message stayed"
screen_text | grep -qF "Debt Entry" || fail "not back on the debt entry screen"

keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0
echo "1 passed, 0 failed"
