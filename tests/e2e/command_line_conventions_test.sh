#!/usr/bin/env bash
# The command line as a shell user meets it: "-" for standard input and
# output, -o replacing an existing file, and a full standard output (even
# for --help and --version) reported with the system's reason.
set -euo pipefail

PROGRAM=$(realpath "$1")
DATA=$(realpath "$(dirname "$0")/../cli/data")
WORK=$(mktemp -d /tmp/quorvane-conventions-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
q() { "$PROGRAM" --folder "$WORK" "$@"; }

q import - < "$DATA/anne.json" > "$WORK/added.txt" || fail "import - failed"
[ "$(q clients)" = "Anne" ] || fail "import - added [$(q clients)]"

q clients --format csv > "$WORK/plain.txt"
q clients --format csv -o - > "$WORK/dash.txt"
cmp -s "$WORK/plain.txt" "$WORK/dash.txt" || fail "-o - is not standard output"
echo "an older file" > "$WORK/old.txt"
q clients --format csv -o "$WORK/old.txt" || fail "-o on an existing file failed"
cmp -s "$WORK/plain.txt" "$WORK/old.txt" || fail "-o did not replace the existing file"

full="quorvane: cannot write to standard output: No space left on device"
for words in "--help" "--version" "report --help" "clients --format json"; do
    set +e
    # shellcheck disable=SC2086
    q $words > /dev/full 2> "$WORK/err.txt"
    code=$?
    set -e
    [ "$code" = 6 ] || fail "$words to a full device ended with $code"
    [ "$(cat "$WORK/err.txt")" = "$full" ] || fail "$words to a full device said [$(cat "$WORK/err.txt")]"
done
echo "1 passed, 0 failed"
