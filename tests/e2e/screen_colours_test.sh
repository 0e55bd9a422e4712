#!/usr/bin/env bash
# A person picks DEFAULT COLOR on the Screen Attribute Entry form: the debt
# entry screen comes back in the new colours at once, and later starts show
# them on a 256-colour, an 8-colour and a monochrome terminal.
source "$(dirname "$0")/lib.sh"

PRESS_PAUSE=0.15

# style_of ROW TEXT: the look of the first character of TEXT on screen row
# ROW, as "fg=F bg=B bold=0|1 rev=0|1" with the terminal's colour numbers
# (0..15, or 16..255 from the 256-colour palette; "d" for the default). The pane is read with its escape
# sequences; the look carries on from cell to cell and row to row until a
# sequence changes it.
style_of() {
    local row=$1 text=$2
    "${TMUX_CMD[@]}" capture-pane -e -p -t main | LC_ALL=C awk -v want_row="$row" -v text="$text" '
    function reset() { fg = "d"; bg = "d"; bold = 0; rev = 0 }
    function apply(params,   n, p, i) {
        n = split(params, p, ";")
        if (params == "") { reset(); return }
        for (i = 1; i <= n; i++) {
            v = p[i] + 0
            if (v == 0) reset()
            else if (v == 1) bold = 1
            else if (v == 22) bold = 0
            else if (v == 7) rev = 1
            else if (v == 27) rev = 0
            else if (v >= 30 && v <= 37) fg = v - 30
            else if (v == 39) fg = "d"
            else if (v >= 40 && v <= 47) bg = v - 40
            else if (v == 49) bg = "d"
            else if (v >= 90 && v <= 97) fg = v - 82
            else if (v >= 100 && v <= 107) bg = v - 92
            else if ((v == 38 || v == 48) && p[i + 1] == 5) {
                if (v == 38) fg = p[i + 2] + 0; else bg = p[i + 2] + 0
                i += 2
            }
        }
    }
    BEGIN { reset() }
    {
        line = $0; plain = ""; n = 0
        while (length(line) > 0) {
            if (substr(line, 1, 2) == "\033[" && match(line, /^\033\[[0-9;]*m/)) {
                apply(substr(line, 3, RLENGTH - 3))
                line = substr(line, RLENGTH + 1)
                continue
            }
            n++
            look[n] = "fg=" fg " bg=" bg " bold=" bold " rev=" rev
            plain = plain substr(line, 1, 1)
            line = substr(line, 2)
        }
        if (NR == want_row) {
            at = index(plain, text)
            print (at > 0 ? look[at] : "absent")
        }
    }'
}

# expect_style ROW TEXT LOOK WHAT
expect_style() {
    local shown
    shown=$(style_of "$1" "$2")
    [ "$shown" = "$3" ] || fail "$4: '$2' on row $1 is '$shown', expected '$3'"
}

# The first start, on a 256-colour terminal, where each PC colour is its
# nearest palette entry (grey 248, black 16, blue 19, yellow 227, green 83): F8, Screen Attribute Selection,
# F5, Esc, and out of the menu.
start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Enter the title you want displayed on the report."
expect_style 3 "Title       :" "fg=248 bg=16 bold=0 rev=0" "before, the monochrome set"
press F8
wait_for "Exit Menu"
press 1
wait_for "Screen Attribute Entry"
press F5
wait_for " Screen Attribute    : 23"
wait_for " Status Attribute    : 30"
press Escape
wait_for "Exit Menu"
press Escape
wait_for "Enter the title you want displayed on the report."
sleep 0.3

expect_style 3 "Title       :" "fg=248 bg=19 bold=0 rev=0" "256 colours, the Screen attribute"
expect_style 2 "Debt Entry " "fg=227 bg=19 bold=0 rev=0" "256 colours, the heading in the Status attribute"
expect_style 25 "F1=HELP" "fg=83 bg=19 bold=0 rev=0" "256 colours, the FKey attribute"
press IC
wait_for "INSERT"
expect_style 23 "INSERT" "fg=227 bg=19 bold=0 rev=0" "256 colours, a status box"
press Escape
wait_for "Are you sure you want to exit the program? (Y/N)"
keys y
wait_exit 0
[ "$(od -An -tu1 -j9 -N1 "$WORK/QUORVANE.CFG" | tr -d ' ')" = 23 ] || fail "the Screen attribute 23 was not saved"

# show_debt_entry_on TERM: a later start on another terminal, with the
# colours from the file.
show_debt_entry_on() {
    export TERM_UNDER_TEST=$1
    rm -f "$WORK/exit-code"  # the last start's, which wait_exit would take for this one's
    start
    wait_for "Enter the title you want displayed on the report."
    press IC
    wait_for "INSERT"
    sleep 0.3
}

# Eight colours: the bright colours as bold on their dark partners.
show_debt_entry_on xterm
expect_style 3 "Title       :" "fg=7 bg=4 bold=0 rev=0" "8 colours, the Screen attribute"
expect_style 2 "Debt Entry " "fg=3 bg=4 bold=1 rev=0" "8 colours, the Status attribute"
expect_style 23 "INSERT" "fg=3 bg=4 bold=1 rev=0" "8 colours, a status box"
expect_style 25 "F1=HELP" "fg=2 bg=4 bold=1 rev=0" "8 colours, the FKey attribute"
leave

# Monochrome: bright text on dark backgrounds as bold, light backgrounds
# in reverse video; the grey on blue screen stays plain.
show_debt_entry_on vt100
expect_style 3 "Title       :" "fg=d bg=d bold=0 rev=0" "monochrome, the Screen attribute"
expect_style 2 "Debt Entry " "fg=d bg=d bold=1 rev=0" "monochrome, the Status attribute"
expect_style 23 "INSERT" "fg=d bg=d bold=1 rev=0" "monochrome, a status box"
leave

# NO_COLOR on the 256-colour terminal: the looks of the monochrome one.
export TERM_UNDER_TEST=tmux-256color
rm -f "$WORK/exit-code"
start NO_COLOR=1
wait_for "Enter the title you want displayed on the report."
press IC
wait_for "INSERT"
sleep 0.3
expect_style 3 "Title       :" "fg=d bg=d bold=0 rev=0" "NO_COLOR, the Screen attribute"
expect_style 2 "Debt Entry " "fg=d bg=d bold=1 rev=0" "NO_COLOR, the Status attribute"
expect_style 23 "INSERT" "fg=d bg=d bold=1 rev=0" "NO_COLOR, a status box"
leave
echo "1 passed, 0 failed"
