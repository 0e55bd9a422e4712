#!/usr/bin/env bash
# Two programs on one printer file. The first opens the list of printer
# definitions to delete one, the second deletes another meanwhile, and the
# first then deletes the definition its user chose, not whichever
# definition now stands at the old record number.
source "$(dirname "$0")/lib.sh"

# printers NAME...: QUORVANE.PTR holds a definition of each name, in order.
printers() {
    python3 - "$WORK/QUORVANE.PTR" "$@" <<'PY'
import sys
path, names = sys.argv[1], sys.argv[2:]
out = b''
for name in names:
    r = bytearray(478)
    r[0] = len(name)
    r[1:1 + len(name)] = name.encode('latin-1')
    out += bytes(r)
open(path, 'wb').write(out)
PY
}

names() {
    python3 - "$WORK/QUORVANE.PTR" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
for k in range(len(data) // 478):
    r = data[k * 478:(k + 1) * 478]
    print(r[1:1 + r[0]].decode('latin-1'))
PY
}

# The delete list of the printer utility, from the debt entry screen.
open_delete_list() {
    press F8
    wait_for "Exit Menu"
    press 2
    wait_for "Enter New Printer Definition"
    press 2
    wait_for "DELETE PRINTER DEFINITION"
}

PRESS_PAUSE=0.25
start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Debt Entry"
printers Alpha Beta Gamma

open_delete_list
wait_for "Gamma"
press Down  # the bar on Beta

start_other
TARGET=other wait_for "Debt Entry"
TARGET=other open_delete_list
TARGET=other press Enter  # Alpha, the first
TARGET=other wait_for "Are you sure you want to delete the following:"
TARGET=other keys y
sleep 1
[ "$(names | tr '\n' ' ')" = "Beta Gamma " ] || fail "the other program did not delete Alpha: $(names)"

press Enter
wait_for "Are you sure you want to delete the following:"
screen_text | grep -qF "Beta" || fail "the question does not name Beta"
keys y
sleep 1
[ "$(names | tr '\n' ' ')" = "Gamma " ] || fail "the deletion did not reach Beta: $(names)"
echo "PASS: two programs on one printer file delete the definitions their users chose"
