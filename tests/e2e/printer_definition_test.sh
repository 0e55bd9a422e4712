#!/usr/bin/env bash
# A person enters a printer definition with bold, initialization and
# termination codes in the printer utility, chooses it as the current
# printer, and prints a report to LPT1, which is a file here: the file
# receives the definition's bytes, ESC E and ESC F around the bold lines.
source "$(dirname "$0")/lib.sh"

PRINTED="$WORK/lpt1.out"
start "QUORVANE_LPT1='$PRINTED'"
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Debt Entry"

PRESS_PAUSE=0.25

# F8, Printer Selection, Enter New Printer Definition.
press F8
wait_for "Exit Menu"
press 2
wait_for "Current Printer Selection"
wait_for "Enter New Printer Definition"
press 3
wait_for "Printer Entry"
wait_for "Enter the name of the printer."
type_text "Trial Laser"
press Tab
# Tab past the line spacing and pitch codes and the condensed pitch.
for _ in 1 2 3 4 5; do press Tab; done
wait_for "Enter the printer code that makes the printer print in bold face."
type_text "1B45"  # ESC E
wait_for "Bold On Print Code        : 1B45"
press Tab
wait_for "Enter the printer code that makes the printer turn off the bold face."
type_text "1B46"  # ESC F
wait_for "Bold Off Print Code       : 1B46"
press Tab
for _ in 1 2; do press Tab; done  # past the underline codes
wait_for "Enter any printer initialazation code desired."
type_text "1B40"  # ESC @
wait_for "Initialization Print Code : 1B40"
press Tab
wait_for "Enter any printer termination code desired."
type_text "1B40"  # ESC @ again, to leave the printer as it was
wait_for "Termination Print Code    : 1B40"
press Escape  # leaving the form saves the definition
wait_for "Select a New Printer Default"
[ "$(stat -c %s "$WORK/QUORVANE.PTR" 2>/dev/null)" = 478 ] || fail "QUORVANE.PTR does not hold one definition"

# Select a New Printer Default: the only definition, under the bar.
press 1
wait_for "CHOOSE SYSTEM PRINTER"
wait_for "Trial Laser"
press Enter
wait_for "Select a New Printer Default"
screen_text | sed -n 19p | grep -qF "Trial Laser" || fail "the summary does not show the chosen printer"
grep -qaF "Trial Laser" "$WORK/QUORVANE.CFG" || fail "the configuration file does not hold the chosen printer"
press Escape
wait_for "Exit Menu"
press Escape
wait_for "Debt Entry"

# Two debts, from the Title through the heading and options to the first name.
for _ in 1 2 3 4 5 6 7 8; do press Tab; done
wait_for "Enter the name or description of the debt."
enter_debt "Gold Card" 25.00 25.00 400.00
enter_debt "Department Store" 45.00 45.00 1200.00
wait_for "1,200.00"

# F4, the Printer destination, F4 to print. Choosing Printer passes over
# the file name and opens the Yearly Basis list, from which F4 prints.
keys F4
wait_for "Print Report"
wait_for "Print Destination :"
press 2
wait_for "Print Destination : Printer"
wait_for " Basis "
press F4
# The termination code is the last thing sent.
ends_with_reset() { [ "$(tail -c 2 "$PRINTED" 2>/dev/null | od -An -tu1 | tr -s ' ')" = " 27 64" ]; }
for _ in $(seq 1 200); do ends_with_reset && break; sleep 0.1; done
ends_with_reset || fail "the output does not end with the termination code ESC @"
wait_for "Print Report"
screen_text | grep -qF "Printer is" && fail "the printer was reported not ready"

# The bytes: the initialization code first, and the column headings, which
# name the debts, wrapped in ESC E .. ESC F as bold lines. The file is read
# as one record (-z), so that a match may span a line end.
[ "$(head -c 2 "$PRINTED" | od -An -tu1 | tr -s ' ')" = " 27 64" ] ||
    fail "the output does not start with ESC @: $(head -c 16 "$PRINTED" | od -An -tu1)"
LC_ALL=C grep -qazP '\x1bE[^\x1b\n]*Gold Card[^\x1b\n]*\r\n\x1bF' "$PRINTED" ||
    fail "no bold line, ESC E .. ESC F, names Gold Card"
bold_on=$(LC_ALL=C grep -oaP '\x1bE' "$PRINTED" | wc -l)
bold_off=$(LC_ALL=C grep -oaP '\x1bF' "$PRINTED" | wc -l)
[ "$bold_on" -gt 1 ] && [ "$bold_on" = "$bold_off" ] || fail "$bold_on ESC E but $bold_off ESC F"
grep -qaF "Department Store" "$PRINTED" || fail "the printed report does not name Department Store"
LC_ALL=C grep -qaP '\x1bE.*\x1bE' "$PRINTED" && fail "a line carries ESC E twice"

keys Escape
sleep 0.3
screen_text | grep -qF " Basis " && keys Escape  # the list first, then the form
wait_for "Debt Entry"
keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0
echo "1 passed, 0 failed"
