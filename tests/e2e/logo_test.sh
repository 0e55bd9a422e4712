#!/usr/bin/env bash
# A start with the logo on: the title and the example table appear line by
# line, the first key ends the logo and is not typed into the Title.
source "$(dirname "$0")/lib.sh"
PASS_LOGO=0

start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "T H E   Q U O R V A N E"
wait_for "VERSION 1.21r   08/01/93"
wait_for " 1      70.00     25.00   381.00     45.00 1,173.00"
wait_for " 3      70.00     25.00   342.15     45.00 1,117.78"
screen_text | grep -qF "Debt Entry" && fail "the debt entry screen showed under the logo"
keys -l q
wait_for "Debt Entry"
wait_for "Enter the title you want displayed on the report."
sleep 0.3
title=$(screen_text | sed -n 3p)
[[ "$title" == *"Title       :"* ]] || fail "no Title field on row 3: $title"
[[ "${title:15:5}" == *q* ]] && fail "the key that ended the logo was typed: $title"
screen_text | grep -qF "70.00" && fail "the logo was not cleared"

keys Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0
echo "1 passed, 0 failed"
