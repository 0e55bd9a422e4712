#!/usr/bin/env bash
# The same client through the screens and through the command line gives
# the same report file, byte for byte.
#
# The client file is written with `quorvane import` (the client filer's F6
# screens are not in the program yet); the report through the screens comes
# from the print settings screen with the destination "ASCII File".
source "$(dirname "$0")/lib.sh"

start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Debt Entry"

key() { keys "$@"; sleep 0.25; }
type_text() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do keys -l "${text:i:1}"; sleep 0.05; done
}
for _ in 1 2 3 4 5 6 7 8; do key Tab; done
wait_for "Enter the name or description of the debt."
enter_debt() {  # name, minimum payment, current payment, balance
    type_text "$1"; key Tab
    type_text "$2"; key Tab
    type_text "$3"; key Tab
    type_text "$4"; key Tab
    key Tab
    key Tab
}
enter_debt "Gold Card" 25.00 40.00 400.00
enter_debt "Department Store" 45.00 45.00 1200.00
wait_for "1,200.00"
keys F4
wait_for "Print Destination :"
key 3
wait_for "File Name To Save :"
type_text "SCREEN.TXT"
key F4
for _ in $(seq 1 50); do [ -s "$WORK/SCREEN.TXT" ] && break; sleep 0.1; done
wait_for "Print Report"
[ -s "$WORK/SCREEN.TXT" ] || fail "SCREEN.TXT was not written"
keys Escape
wait_for "Debt Entry"
keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0

# The same client, as the screens left it: today's start date, the defaults
# of a new case and of the new configuration, the two debts.
today=$(date +%m/%d/%y)
columns="client,tag,title,produced_for,produced_by,start_date,debt_reduction_type,use_minimum_payment,extra_payment,consolidate_method,months_in_loan,payment_amount,new_effective_rate,priority_method,cumulative_values,dollar_values,yearly_basis,print_destination,date_format,pages_to_print,dates_on_all_pages,debt_row,debt_name,minimum_payment,current_payment,current_balance,effective_interest_rate,payoff_priority"
client="1,,,,,$today,1,Y,0,1,48,100,10,10,N,N,1,1,1,1,N"
printf '%s\r\n%s\r\n%s\r\n' "$columns" "$client,1,Gold Card,25,40,400,18,1" \
    "$client,2,Department Store,45,45,1200,18,2" > "$WORK/client.csv"
"$PROGRAM" --folder "$WORK" import "$WORK/client.csv" > /dev/null || fail "the import failed"

"$PROGRAM" --folder "$WORK" report --client "" --output "$WORK/COMMAND.TXT" || fail "report failed"
cmp "$WORK/SCREEN.TXT" "$WORK/COMMAND.TXT" || fail "the reports differ"

# QUORVANE_HOME names the folder as well, and standard output gets the same bytes.
(cd / && QUORVANE_HOME="$WORK" "$PROGRAM" report --client "") > "$WORK/STDOUT.TXT" || fail "report to stdout failed"
cmp "$WORK/SCREEN.TXT" "$WORK/STDOUT.TXT" || fail "the report on standard output differs"

# An unknown client: exit code 3, nothing written.
set +e
"$PROGRAM" --folder "$WORK" report --client "Nobody" --output "$WORK/NOBODY.TXT" 2> "$WORK/err.txt"
code=$?
set -e
[ "$code" = 3 ] || fail "exit code $code for an unknown client"
[ ! -e "$WORK/NOBODY.TXT" ] || fail "a file was written for an unknown client"
echo "1 passed, 0 failed"
