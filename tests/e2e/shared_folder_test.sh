#!/usr/bin/env bash
# Two programs on one client folder. The first reads its client list, the
# second deletes a client, and the first then acts on its list: its replace
# and its deletion must reach the client the user chose, not whichever
# client now stands at the old record number.
source "$(dirname "$0")/lib.sh"

# names FILE: the Produced For of each record, one a line.
names() {
    python3 - "$WORK/QUORVANE.DAT" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
for k in range(len(data) // 1335):
    r = data[k * 1335:(k + 1) * 1335]
    print(r[67:67 + r[66]].decode('latin-1'))
PY
}

# clients NAME...: QUORVANE.DAT holds copies of its first record, one for
# each name, in that order.
clients() {
    python3 - "$WORK/QUORVANE.DAT" "$@" <<'PY'
import sys
path, names = sys.argv[1], sys.argv[2:]
first = bytearray(open(path, 'rb').read()[:1335])
out = b''
for name in names:
    r = bytearray(first)
    r[66] = len(name)
    r[67:67 + 40] = name.encode('latin-1').ljust(40, b'\0')
    out += bytes(r)
open(path, 'wb').write(out)
PY
}

# B deletes the first client of its list, then leaves.
other_deletes_first() {
    TARGET=other press F6
    TARGET=other wait_for "1. Retrieve or Delete Saved Client Information"
    TARGET=other press 1
    TARGET=other wait_for "Use Arrow Keys & <Enter> to Select Client"
    TARGET=other press F2 F3
    TARGET=other wait_for "Are you sure you want to delete them?"
    TARGET=other keys y
    TARGET=other wait_for "Enter the title you want displayed on the report."
}

start
wait_for "The configuration file could not be found or had"
keys Space
wait_for "Enter the title you want displayed on the report."
enter_heading "Family budget" "Alice"
enter_debt "Visa" 25 50 1000 18
press F6
wait_for "2. Save Current Client Information"
press 2
wait_for "Enter the name or description of the debt."
clients Alice Bob Carol
carol=$(python3 -c "import sys; print(open('$WORK/QUORVANE.DAT','rb').read()[2670:4005].hex())")

# A retrieves Bob from Alice, Bob, Carol.
press F6
wait_for "1. Retrieve or Delete Saved Client Information"
press 1
wait_for "Use Arrow Keys & <Enter> to Select Client"
press Down Enter
wait_for "Produced For: Bob"

start_other
TARGET=other wait_for "Enter the title you want displayed on the report."
other_deletes_first
[ "$(names | tr '\n' ' ')" = "Bob Carol " ] || fail "the other program did not delete Alice: $(names)"

# A saves Bob again and answers Y: Bob is replaced, Carol is untouched.
press F6
wait_for "2. Save Current Client Information"
press 2
wait_for "Bob already exists."
keys y
wait_for "F1=HELP   F4=VIEW/PRINT"
sleep 0.5
[ "$(names | tr '\n' ' ')" = "Bob Carol " ] || fail "the replace did not reach Bob: $(names)"
now=$(python3 -c "print(open('$WORK/QUORVANE.DAT','rb').read()[1335:2670].hex())")
[ "$now" = "$carol" ] || fail "Carol was overwritten"

# A marks Bob in its list; B deletes Alice meanwhile; A deletes its marks.
clients Alice Bob Cara
press F6
wait_for "1. Retrieve or Delete Saved Client Information"
press 1
wait_for "Use Arrow Keys & <Enter> to Select Client"
press Down F2
other_deletes_first
press F3
wait_for "You have marked 1 items for deletion."
keys y
wait_for "F1=HELP   F4=VIEW/PRINT"
sleep 0.5
[ "$(names | tr '\n' ' ')" = "Cara " ] || fail "the deletion did not reach Bob: $(names)"

leave

echo "PASS: two programs on one folder replace and delete the clients their users chose"
