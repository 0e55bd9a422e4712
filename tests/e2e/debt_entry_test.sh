#!/usr/bin/env bash
# A person types a two-debt illustration on the main screen, walks around the
# grid and the heading, and converts a rate with the calculator.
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

row 13 | grep -qF " 1  Visa                    25.00      50.00   1,000.00    18.0000    1" \
    || fail "row 1 of the grid is not shown as typed"
row 14 | grep -qF " 2  Car loan               200.00     250.00   5,000.00     6.5000" \
    || fail "row 2 of the grid is not shown as typed"
row 22 | grep -qF "TOTALS:                225.00     300.00   6,000.00    12.2500" \
    || fail "the totals line does not add up the two debts"

# An empty name cannot be left forward.
press Tab
wait_for "Enter the name or description of the debt."
press Down
wait_for "Debt Name must be entered before proceeding."
press Space
sleep 0.3
screen_text | grep -qF "Debt Name must be entered" && fail "the name message stayed"

# Up twice and once more from the first row reach the Priority Method list,
# Tab leaves it for the first name; PgUp from the grid returns to the Title.
press Up Up Up
wait_for "Press Letter to Select Choice"
press Tab
wait_for "Enter the name or description of the debt."
press PageUp
wait_for "Enter the title you want displayed on the report."
press Up
wait_for "Enter the name or description of the debt."

# The calculator with its defaults: 18% compounded annually, monthly wanted.
keys M-e
wait_for "Current Compound: Annual"
press F2
wait_for " New Rate = 19.5618%"
row 25 | grep -qF "F2=CALCULATE NEW RATE" || fail "no F2 label in the calculator"
press Escape
wait_for "F4=VIEW/PRINT"
screen_text | grep -qF "New Rate" && fail "the calculator stayed on the screen"
row 13 | grep -qF "Visa" || fail "the grid was not redrawn after the calculator"

leave
echo "1 passed, 0 failed"
