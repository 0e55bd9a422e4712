#!/usr/bin/env bash
# A person types two debts, saves the client with F6, ends the program,
# starts it again and retrieves the client from the list: the same debts
# come back on the screen.
source "$(dirname "$0")/lib.sh"

start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Enter the title you want displayed on the report."
enter_heading "Family budget" "Pat Smith"
enter_debt "Visa" 25 50 1000 18
wait_for "Enter the name or description of the debt."
for field in "Car loan" 200 250 5000 6.5; do
    type_text "$field"
    press Tab
done
wait_for "Enter the payoff priority of the loan."

press F6
wait_for "The Quorvane Filing System"
wait_for "2. Save Current Client Information"
press 2
wait_for "Enter the payoff priority of the loan."
[ -f "$WORK/QUORVANE.DAT" ] || fail "F6 and 2 did not create QUORVANE.DAT"
[ "$(stat -c %s "$WORK/QUORVANE.DAT")" = 1335 ] || fail "QUORVANE.DAT is not one client record"

leave

start
wait_for "Enter the title you want displayed on the report."
screen_text | grep -qF "Visa" && fail "a new start shows the saved debts before a retrieve"
press F6
wait_for "1. Retrieve or Delete Saved Client Information"
press 1
wait_for "Use Arrow Keys & <Enter> to Select Client"
screen_text | grep -qF "Pat Smith" || fail "the client list does not show Pat Smith"
press Enter
wait_for "Enter the title you want displayed on the report."

row 13 | grep -qF " 1  Visa                    25.00      50.00   1,000.00    18.0000    1" \
    || fail "row 1 of the retrieved client is not the saved debt"
row 14 | grep -qF " 2  Car loan               200.00     250.00   5,000.00     6.5000" \
    || fail "row 2 of the retrieved client is not the saved debt"
screen_text | grep -qF "Family budget" || fail "the retrieved title is not shown"

leave
echo "PASS: a saved client comes back after a restart"
