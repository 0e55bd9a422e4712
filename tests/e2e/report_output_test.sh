#!/usr/bin/env bash
# A person enters two debts, writes the report to an ASCII file from the
# print settings screen, then views the same report on screen and scrolls it.
source "$(dirname "$0")/lib.sh"

start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Debt Entry"

PRESS_PAUSE=0.25

# Tab from the Title through the heading and options to the first debt name.
for _ in 1 2 3 4 5 6 7 8; do press Tab; done
wait_for "Enter the name or description of the debt."
enter_debt "Gold Card" 25.00 25.00 400.00
enter_debt "Department Store" 45.00 45.00 1200.00
wait_for "1,200.00"

keys F4
wait_for "Print Report"
wait_for "Print Destination :"
press 3  # ASCII File; the cursor moves on to the file name
wait_for "File Name To Save :"
type_text "REPORT.TXT"
press F4
for _ in $(seq 1 50); do [ -s "$WORK/REPORT.TXT" ] && break; sleep 0.1; done
wait_for "Print Report"
[ -s "$WORK/REPORT.TXT" ] || fail "REPORT.TXT was not written"
grep -qF "Gold Card" "$WORK/REPORT.TXT" || fail "the file does not name Gold Card"
grep -qF "Department Store" "$WORK/REPORT.TXT" || fail "the file does not name Department Store"
[ "$(head -c 2000 "$WORK/REPORT.TXT" | tr -d -c '\r' | wc -c)" -gt 0 ] || fail "the lines do not end in CR LF"
lines=$(wc -l < "$WORK/REPORT.TXT")
[ $((lines % 60)) = 0 ] || fail "the file holds $lines lines, not whole pages of 60"

# The same report on screen: back to the destination, Screen, F4.
keys Up
wait_for "Press Number to Select Choice"
keys 1
wait_for "Screen"
keys F4
wait_for "Report Viewing"
wait_for "Line 1 - 20"
screen_text | grep -qF "Gold Card" || fail "the viewer does not show the report"
keys PageDown
wait_for "Line 21 - 40"
keys End
wait_for "Col 43 - 120"
keys Home
wait_for "Col 1 - 78"
keys Escape
wait_for "Print Report"
keys Escape
wait_for "Debt Entry"
keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0
echo "1 passed, 0 failed"
